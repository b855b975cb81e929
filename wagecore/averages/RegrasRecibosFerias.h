#pragma once
// Binds the hour-average base to the frame's rules on settled vacation
// receipts and on the procedure-090 base.
class TmoxOProcedBaseMediaHora;

namespace regras_recibos_ferias {
void Ligar(TmoxOProcedBaseMediaHora& AProced);
}
