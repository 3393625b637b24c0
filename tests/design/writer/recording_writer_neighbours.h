/*
 * Turns the writer's calls into data a test can compare: actions leave a short label in Calls,
 * some with their argument, while program text lands in Editor or PostPane. A test sets
 * PostToDesign before a click, and the writer reads it back through PostProcessToDesign.
 */
#pragma once
// The simulator's side of the program writer in tests: every call recorded
// in order, the editors as plain line lists.
#include <string>
#include <vector>

#include "design/writer/program_writer_neighbours.h"

namespace trunovo::design {

// The simulator's side, recording what the writer hands it, in order.
struct RecordingWriterNeighbours final : ProgramWriterNeighbours {
    // Leaves no label, so expected call lists don't depend on how often the writer asks.
    bool PostProcessToDesign() const override { return PostToDesign; }
    // Clears the flag as well, so later queries in the same click answer false.
    void EndPostProcessToDesign() override {
        PostToDesign = false;
        Calls.push_back("post-process over");
    }
    void SetCurrentLine(int line) override { Calls.push_back("line " + std::to_string(line)); }
    // Replaces the chosen pane's lines whole; the other pane keeps its own.
    void PutProgram(const std::vector<std::string>& lines, bool postProcessorPane) override {
        (postProcessorPane ? PostPane : Editor) = lines;
        Calls.push_back(postProcessorPane ? "post pane" : "editor");
    }
    void AppendToEditor(const std::vector<std::string>& lines) override {
        Editor.insert(Editor.end(), lines.begin(), lines.end());
        Calls.push_back("editor appended");
    }
    void ShowProgramAsList() override { Calls.push_back("program list"); }
    void ShowFirstLine() override { Calls.push_back("first line"); }
    void EmptyToolLibrary() override { Calls.push_back("library emptied"); }
    void SelectToolRow(int row) override { Calls.push_back("row " + std::to_string(row)); }
    void AddToolToLibrary() override { Calls.push_back("tool added"); }
    void ReloadPlanMaterial() override { Calls.push_back("material reloaded"); }
    void NewBillet() override { Calls.push_back("new billet"); }
    void StopGraphicsTimer() override { Calls.push_back("timer stopped"); }
    void StartGraphicsTimer() override { Calls.push_back("timer started"); }
    // std::to_string gives six decimals, so a zoom of 1 is recorded as "zoom 1.000000".
    void SetMainGraphicsZoom(float zoom) override { Calls.push_back("zoom " + std::to_string(zoom)); }
    void ShowEditMode() override { Calls.push_back("edit mode"); }
    void ShowPostPaneStart() override { Calls.push_back("post pane start"); }
    void CloseCuttingData() override { Calls.push_back("cutting data closed"); }
    void CloseDesignWindow() override { Calls.push_back("design window closed"); }

    bool PostToDesign = false;
    // Calls accumulates over clicks, so clear it before checking a later click alone.
    std::vector<std::string> Editor, PostPane, Calls;
};

}  // namespace trunovo::design
