/*
 * Supplies the specific additional's settings to the same kind of base class and registers it.
 */
#include "wagecore/procedures/nmoxOProced047.h"

namespace {
constexpr TmoxOProcedBaseAdicionalTransf::TAdicional kEspecifico{
    8, "Campo Adicionais (% Específico)", false, false, true, true};
}  // namespace

TmoxOProced047::TmoxOProced047() : TmoxOProcedBaseAdicionalTransf(kEspecifico) {}

PL_REGISTER_CLASS(TmoxOProced047);
