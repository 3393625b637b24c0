#pragma once
// The area-clearing rows behind the automatic tool paths: each scan sets
// the inside-group switch and runs the row generator on what is listed.
#include "design/autopath/clearing_rows.h"
#include "design/clearing/clear_rows.h"

namespace trunovo::design {

class RowGenerators final : public ClearingRows {
public:
    explicit RowGenerators(const ClearRowsContext& context) : c_(context) {}

    void ClearRowsMilling(bool insideGroup) override;
    void ClearRowsFacing(bool insideGroup) override;
    void ClearRowsTurning(bool insideGroup) override;

private:
    ClearRowsContext c_;
};

}  // namespace trunovo::design
