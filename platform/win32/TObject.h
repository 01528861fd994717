#pragma once

// The root of the window's components: what a click handler gets as Sender.
class TObject {
public:
    virtual ~TObject() = default;

protected:
    TObject() = default;
    TObject(const TObject&) = default;
    TObject& operator=(const TObject&) = default;
};
