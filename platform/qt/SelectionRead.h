#pragma once

#include <string>

// The clipboard, the mouse selection, and the text of a drag and drop, as
// another program offers them.
enum class SelectionKind { Clipboard, Primary, Dropped };

// What asking another program for the text it offers came to.
struct SelectionRead {
    enum class Outcome {
        Text,      // Text holds the owner's text, in UTF-8
        NoText,    // nobody offers the selection, or its owner offers no text
        Silent,    // the owner stopped answering for longer than the limit
        OwnerQuit, // the owner ended before the text was complete
        Refused,   // the owner turned the request down, or sent nothing
        NotText,   // the owner answered with something other than text
        Replaced,  // another program took the selection during the read
        NoDisplay, // the display could not be reached
        NotSeen,   // the selection or the drop never reached this reader: only Qt has it
    };
    Outcome Result = Outcome::NoText;
    std::string Text;
};
