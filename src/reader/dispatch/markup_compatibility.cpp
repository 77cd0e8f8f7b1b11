// Markup compatibility: which branch of an mc:AlternateContent is read.
#include "reader/cf_import.h"

namespace vzdocx::reader {

void CFImport::OnMcElement() {
  const bool may_be_taken = dispatch_.ParentElement() == Element::AlternateContent && alternates_.AwaitsBranch();
  switch (dispatch_.element().name) {
    case Element::AlternateContent:
      alternates_.Open();
      SetEndHandler(&CFImport::EndAlternateContent);
      return dispatch_.TakeBranch();
    case Element::Choice:
      if (may_be_taken) OnChoice();
      return;
    case Element::Fallback:
      if (!may_be_taken) return;
      alternates_.ChooseBranch();
      return dispatch_.TakeBranch();
    default: return;
  }
}

// Shapes in a run are all that is understood better than its fallback. The first pass has no use for them.
void CFImport::OnChoice() {
  const XmlAttribute* needs = dispatch_.FindAttribute(Attribute::Requires);
  if (needs == nullptr || needs->ns != Namespace::kMarkupCompatibility) return;
  if (dispatch_.EnclosingElement() != Element::r) return;

  switch (prefixes_.NamespaceOf(needs->value)) {
    case Namespace::kWordGroup2008:
    case Namespace::kWordShape2008:
    case Namespace::kWordGroup2010:
    case Namespace::kWordShape2010:
    case Namespace::kWordCanvas2010:
      if (phase_ == Phase::kMainPass) dispatch_.TakeBranch();
      return alternates_.ChooseBranch();
    case Namespace::kVml:
      if (phase_ == Phase::kMainPass) PushHandler(&CFImport::OnVmlChoiceElement);
      return alternates_.ChooseBranch();
    default: return;
  }
}

}  // namespace vzdocx::reader
