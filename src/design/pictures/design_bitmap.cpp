#include "design/pictures/design_bitmap.h"

#include <algorithm>
#include <cstdlib>

#include "services/programs/program_file_names.h"
#include "design/model/model_operations.h"
#include "design/pictures/picture_messages.h"
#include "platform/paths.h"
#include "platform/picture.h"
#include "design/model/design_text.h"
#include "shared/messages/shared_messages.h"

namespace trunovo::design {

std::optional<std::string> DesignBitmapSaver::ChooseBitmapFile(BitmapSender sender) {
    if (sender == BitmapSender::MainWindow) return ToolPictureFileName;
    services::FileDialogRequest request;
    request.Kind = services::FileDialogKind::SaveBitmap;
    if (!SaveBitmapFolder.empty()) request.InitialFolder = platform::RealPath(SaveBitmapFolder);
    request.Filters = {{"Bitmaps (*.bmp)", "*.bmp"}};
    request.FilterIndex = 1;
    request.DefaultExtension = ".bmp";
    const auto choice = c_.Dialogs.Run(request);
    if (!choice) return std::nullopt;
    const std::string file = services::WithDefaultExtension(choice->FileName, ".bmp");
    SaveBitmapFolder = ExtractFolderPart(file);
    return file;
}

bool DesignBitmapSaver::SaveBitmapClick(BitmapSender sender) {
    DesignModel& m = c_.Model;
    if (!FindBilletSquare(m)) {
        m.Messages().ShowMessagePaused(c_.Messages.Text(kMsgNoBilletSquare));
        return false;
    }
    const int square = m.BilletSquareEntity;
    // The square's screen rectangle is the one its last repaint set; one
    // repaint now makes it the rectangle of the view as it stands.
    c_.Repaint();
    const ScreenRect rect = m.Geom(square).BitmapRect;
    const QRect area(std::min(rect.Left, rect.Right), std::min(rect.Top, rect.Bottom), std::abs(rect.Right - rect.Left),
                     std::abs(rect.Top - rect.Bottom));

    // The frame of the square is not part of the picture.
    m.Geom(square).Erased = 1;
    c_.Repaint();
    DrawingDisplay& display = c_.Redraw.Display();
    display.PicturesOnly = true;
    // Sound behaviour: the simulation's scale is lent to the design only
    // while the picture is rendered. Left at the design's zoom it would
    // stretch or shrink every later stamp of a running simulation.
    const float simulationScale = c_.GraphicsScale;
    c_.GraphicsScale = m.View.ViewZoom;
    c_.Repaint();
    c_.Carving.AutoToolpathGroupsA();
    c_.GraphicsScale = simulationScale;

    bool written = false;
    if (const std::optional<std::string> file = ChooseBitmapFile(sender)) {
        const QImage picture = c_.Carving.PartPicture().copy(area);
        // Sound behaviour: a picture that could not be written is reported
        // with its path rather than lost without a word.
        written = platform::SavePictureBmp(picture, *file);
        if (!written)
            m.Messages().ShowMessagePaused(c_.Messages.Text(shared::kMsgFileNotReadOrWritten) + "  " + *file);
    }

    m.Geom(square).Erased = 0;
    display.PicturesOnly = false;
    c_.Repaint();
    return written;
}

}  // namespace trunovo::design
