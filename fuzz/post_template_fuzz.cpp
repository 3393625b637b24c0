// Post templates of a CNC format: the input made every template of the
// format (one ".cnc" file per command) and a small milling part written
// through them as Write Code writes a drawn tool path (a tool, then a
// closed square cut in depth passes), then as a punch-and-nibble format
// would; the template expander reads every keyword of every line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/design_setup.h"
#include "fuzz/fuzz_input.h"
#include "platform/paths.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace trunovo;
    fuzz::WriterRun run;
    const std::string text = fuzz::InputText(data, size);
    const std::string folder = run.Dir.File("writer_mill");
    for (const std::string& name : platform::ListFolder(folder, "*.cnc")) run.Dir.WriteBytes("writer_mill/" + name, text);
    run.Setup.Templates().ResetTemplateList();
    for (const bool punch : {false, true}) {
        run.Model.Entities.Clear();
        run.Model.Writer = {};
        run.Model.Writer.ToMainProgram = true;
        run.Model.Writer.PunchAndNibbleFormat = punch;
        std::vector<int> items{run.Tool("1", 0, -5, -2)};
        for (const int n : run.Square(0)) items.push_back(n);
        run.ListItems(items);
        run.WriteListed();
    }
    return 0;
}
