/*
 * Hands the transfer additional's fixed settings to the shared base class and registers the
 * procedure.
 */
#include "wagecore/procedures/nmoxOProced046.h"

namespace {
constexpr TmoxOProcedBaseAdicionalTransf::TAdicional kTransferencia{
    7, "Campo Adicionais (% Transferência)", true, true, false, false};
}  // namespace

TmoxOProced046::TmoxOProced046() : TmoxOProcedBaseAdicionalTransf(kTransferencia) {}

PL_REGISTER_CLASS(TmoxOProced046);
