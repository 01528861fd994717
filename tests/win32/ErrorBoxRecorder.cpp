/*
 * Swaps the application's error box for one that appends each Show call's owner, title and text to
 * a vector the recorder also holds, and puts the old box back on destruction.
 */
#include "ErrorBoxRecorder.h"

#include <utility>

namespace {

class RecordingBox final : public ErrorBox {
public:
    explicit RecordingBox(std::shared_ptr<std::vector<SeenBox>> Boxes)
        : Boxes(std::move(Boxes))
    {
    }
    void Show(HWND Owner, const std::wstring& Title, const std::wstring& Text) override
    {
        Boxes->push_back({Owner, Title, Text});
    }

private:
    std::shared_ptr<std::vector<SeenBox>> Boxes;
};

} // namespace

ErrorBoxRecorder::ErrorBoxRecorder()
    : Previous(Application->SetErrorBox(std::make_unique<RecordingBox>(Boxes)))
{
}

ErrorBoxRecorder::~ErrorBoxRecorder()
{
    Application->SetErrorBox(std::move(Previous));
}
