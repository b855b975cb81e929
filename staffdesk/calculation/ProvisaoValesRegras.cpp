/*
 * Free functions with no shared state that turn their arguments into report text, a yes or no, a
 * refusal or a list position. For the report, the header lines come first, and each window that
 * JanelaPerguntaDecisao answers false for gives one entry, whose text is cut by
 * TextoMensagemErroProvisao.
 */
#include "staffdesk/calculation/ProvisaoValesRegras.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"

namespace staffdesk {

std::vector<std::string> CabecalhoErrosProvisao(std::string_view cabecalho) {
  return {std::string(cabecalho), std::string()};
}

std::string TextoMensagemErroProvisao(std::string_view janela) {
  // Our message windows carry no frame text of their own: the window's text
  // is the message itself.
  const auto traco = janela.find("--");
  return std::string(traco == std::string_view::npos ? janela : janela.substr(0, traco));
}

std::string EntradaErroProvisao(std::string_view empresa, pl::TDateTime compet, int tipo,
                                std::string_view janela) {
  // The cut text holds no "--", so it cannot be mistaken for one of these lines.
  const std::string linha(73, '-');
  return "Empresa: " + std::string(empresa) + "  Competência: " + pl::FormatDateTime("dd/mm/yyyy", compet) +
         "  Tipo Cálc: " + std::to_string(tipo) + "\r\n" + linha + TextoMensagemErroProvisao(janela) + linha +
         "\r\n";
}

bool JanelaPerguntaDecisao(std::string_view janela) {
  // The calculation's lock question is written "O que deseja fazer?".
  return janela.find("Oque deseja fazer?") != std::string_view::npos ||
         janela.find("O que deseja fazer?") != std::string_view::npos;
}

TnFalhaDataVt ValidarDatasValeTransporte(pl::TDateTime compet, pl::TDateTime inicial, pl::TDateTime final,
                                          std::string_view vale) {
  if (inicial > final) return {"DataInicial", "Data final não pode ser menor que a data inicial!"};
  // Both ends count: 01/01 to 01/02 makes 32 and passes, 01/01 to 02/02 makes 33 and is refused.
  if (pl::DaysBetween(inicial, final) + 1 > 32)
    return {"DataInicial", pl::Format("Data Inicial e Final %0:s não podem ter mais de 32 dias de diferença!",
                                      {std::string(vale)})};
  const char* limite = "Data %0:s excedeu o limite de um mês %1:s da competência";
  // For a compet of 01/03 the dates may run from 01/02 to 30/04, both included.
  if (inicial < pl::IncMonth(compet, -1)) return {"Compet", pl::Format(limite, {"inicial", "antes"})};
  if (final > pl::IncMonth(compet, 2) - 1) return {"Compet", pl::Format(limite, {"final", "depois"})};
  return {};
}

int PosicaoItemFalta(int posicaoAncora, int quantidade, int n) {
  // n counts from 0: anchor 4 gives 5, 6, 7. Without an anchor n plays no part, so quantidade must
  // already count the items added before.
  return posicaoAncora >= 0 ? posicaoAncora + 1 + n : quantidade;
}

}  // namespace staffdesk
