#pragma once
// Rules of the provision and voucher screens that need no database: the
// error report of a multi-month provision run, the date checks of the
// transport-voucher screen and the places of the absence-discount items.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"

namespace staffdesk {

// The header lines of a provision error report: the header and an empty line.
std::vector<std::string> CabecalhoErrosProvisao(std::string_view cabecalho);

// The text of a message window as the error report keeps it: everything
// before its first "--".
std::string TextoMensagemErroProvisao(std::string_view janela);

// The entry of one message window: "Empresa: <e>  Competência: <dd/mm/yyyy>
// Tipo Cálc: <t>", a line break, 73 "-", the text, 73 "-", a line break.
std::string EntradaErroProvisao(std::string_view empresa, pl::TDateTime compet, int tipo,
                                std::string_view janela);

// A window that asks the user what to do is shown; every other one goes to
// the report of a multi-month run.
bool JanelaPerguntaDecisao(std::string_view janela);

// The date checks of the voucher screens (`vale` names the voucher in the
// 32-day message). Empty when the dates pass; otherwise the alias of the
// refused item and its message.
struct TnFalhaDataVt {
  std::string Alias;
  std::string Mensagem;
  bool Vazia() const { return Alias.empty(); }
};
TnFalhaDataVt ValidarDatasValeTransporte(pl::TDateTime compet, pl::TDateTime inicial, pl::TDateTime final,
                                          std::string_view vale = "do Vale Transporte");

// Positions of the absence-discount items: with an insertion point at
// `posicaoAncora` the n-th item goes right after it; without one (negative)
// after the last of the `quantidade` items of the panel.
int PosicaoItemFalta(int posicaoAncora, int quantidade, int n);

}  // namespace staffdesk
