#pragma once

#include "SelectionRead.h"

#include <functional>
#include <optional>
#include <string>

class WaylandQueue;

// Reads the pipe another program writes its text into, to its end, into
// Data, while the compositor's news are handled on Queue: the owner's
// deadline (OwnerDeadline.h), a lost connection, or Withdrawn (which tells,
// after each piece of news, whether the text is still offered and why not)
// end the read early. Gives back why, or nothing once the pipe has ended.
std::optional<SelectionRead::Outcome> ReadPipe(WaylandQueue& Queue, int Pipe, std::string& Data,
                                               const std::function<std::optional<SelectionRead::Outcome>()>& Withdrawn);
