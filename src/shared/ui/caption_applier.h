#pragma once
// Shows the caption store's texts on a window: every control whose object
// name matches a key of the window gets its caption, hint, list entry or
// column header. Windows call ApplyCaptions when built and keep a
// CaptionBinding so they follow later changes of the texts.
#include <QPointer>
#include <QWidget>

#include "shared/messages/caption_store.h"

namespace trunovo::shared {

// The window's object name is its class name in the store ("TmainForm").
void ApplyCaptions(QWidget* window, const CaptionStore& captions);

class CaptionBinding {
public:
    CaptionBinding(QWidget* window, CaptionStore& captions);
    ~CaptionBinding();
    CaptionBinding(const CaptionBinding&) = delete;
    CaptionBinding& operator=(const CaptionBinding&) = delete;

private:
    QPointer<QWidget> window_;
    CaptionStore& captions_;
    int listener_ = 0;
};

}  // namespace trunovo::shared
