// The Build CNC panel's program buttons: New Program, Write Code (the
// listed tool path), End Program and Create Full Program, with the program
// name the header writes; the Trunovo button, which writes the whole
// program into the simulator and closes the window; and "Get Code".
#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include "design/ui/design_form.h"
#include "platform/ui/qt_message_boxes.h"

namespace trunovo::design {

void DesignForm::BuildProgramControls() {
    ProgramWriter& writer = c_.Writer;
    auto* name = Control<QLineEdit>("ProgramName");
    name->setEnabled(true);
    connect(name, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!showing_) c_.Model.Settings.ProgramName = platform::FromQt(text);
    });
    const std::pair<const char*, void (ProgramWriter::*)()> buttons[] = {
        {"NewProgram", &ProgramWriter::NewProgramClick},
        {"WriteCode", &ProgramWriter::WriteCodeClick},
        {"EndProgram", &ProgramWriter::EndProgramClick},
        {"WriteAll", &ProgramWriter::CreateFullProgramClick},
    };
    for (const auto& [button, click] : buttons) {
        auto* b = Control<QPushButton>(QString::fromLatin1(button));
        b->setEnabled(true);
        // Writing a tool path lists it again and Create Full Program clears
        // the selection: the list, the panels and the drawing follow.
        connect(b, &QPushButton::clicked, this, [this, &writer, click = click] {
            (writer.*click)();
            ShowToolpathList();
            ShowEntryPanel();
            Redraw();
        });
    }
    auto* trunovo = Control<QPushButton>("TrunovoButton");
    trunovo->setEnabled(true);
    connect(trunovo, &QPushButton::clicked, this, [&writer] { writer.TrunovoButtonClick(true); });
    connect(MenuItem("GetCode1"), &QAction::triggered, this, [&writer] { writer.GetCode1Click(); });
}

}  // namespace trunovo::design
