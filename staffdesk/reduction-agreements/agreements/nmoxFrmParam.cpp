#include "staffdesk/reduction-agreements/agreements/nmoxFrmParam.h"

TnmoxFrmParam::TnmoxFrmParam() = default;
