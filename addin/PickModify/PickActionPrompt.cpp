// The status bar, and the two debug switches that affect it.
#include "Common/DebugWarn.h"
#include "Common/LoadOrder.h"
#include "PickModify/LornPickActionBase.h"
#include "PickModify/ToolHelpers.h"
#include "vexa/PublishConfig.h"

namespace vexa {
namespace {

// While this is set, candidates are not described, even in in-house mode.
VEXA_INIT_PRIORITY(kLoadCandidateSwitch)
const DebugMode dontPrintCandidate(L"LornDontPrintCandidateOnStatusBar", L"状态栏不显示拾取候选项",
                                   DebugModeGroup::Interaction, kDeveloperTag, kDeveloperDate,
                                   L"打开此开关，状态栏将隐藏当前拾取的候选项信息。");

VEXA_INIT_PRIORITY(kLoadTriangleSwitch)
const DebugMode displayTriangleNumber(L"LornDisplayElementTriangleNumber", L"显示所选对象的三角面片数量",
                                      DebugModeGroup::Rendering, kDeveloperTag, kDeveloperDate,
                                      L"打开此开关，可在选中构件时，在StatusBar中显示该构件的三角面片数量。");

// A missing configuration record counts as in-house mode being off.
bool ShouldDescribeCandidate()
{
    const IConfigRecord* pInHouseMode = IPublishConfig::GetConfigRecord(PublishConfigRecordNames::InHouseMode);
    return pInHouseMode && pInHouseMode->GetValueAsBool() && !dontPrintCandidate.IsSet();
}

} // namespace

// With no document or nothing hovered, the base class supplies the text. The same goes for a
// candidate whose element has since been deleted, but that case returns at once and skips the
// triangle count. A live candidate gives its description, or an empty prompt if descriptions are
// off.
std::wstring LornPickActionBase::GetPromptMessage() const
{
    const IDocument* pDoc = GetDoc();
    const ReferenceVector& hovered = HoveredReferences();

    std::wstring prompt;
    if (!pDoc || hovered.empty())
        prompt = ActionBase::GetPromptMessage();
    else if (!pDoc->GetElement(hovered.front()->GetElementId()))
        return ActionBase::GetPromptMessage();
    else if (ShouldDescribeCandidate())
        prompt = hovered.front()->GetDescription();

    if (displayTriangleNumber.IsSet())
        prompt += DisplayElementTriangleNumberOnStatusBar();
    return prompt;
}

std::wstring LornPickActionBase::DisplayElementTriangleNumberOnStatusBar() const
{
    return {};
}

} // namespace vexa
