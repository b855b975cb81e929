#include "wagecore/procedures/nmoxOProced047.h"

namespace {
constexpr TmoxOProcedBaseAdicional::TAdicional kEspecifico{
    8, "Campo Adicionais (% Específico)", false, false, true, true};
}  // namespace

TmoxOProced047::TmoxOProced047() : TmoxOProcedBaseAdicional(kEspecifico) {}

PL_REGISTER_CLASS(TmoxOProced047);
