/*
 * Holds the text replacement the look-ups use on their queries, the dismissal condition built with
 * it, and the row colour of a contract.
 */
#include "recordsdesk/catalog/nMoxDCRescisao.h"

#include "platform/brand/SituacaoFuncionarios.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"

namespace recordsdesk {

std::string TrocarTexto(std::string_view texto, std::string_view de, std::string_view para, bool ignorarCaixa) {
  if (de.empty()) return std::string(texto);
  // Positions found in the upper-cased copy are used on the original text, so the conversion must
  // not change its length.
  const std::string onde = ignorarCaixa ? pl::UpperCase(texto) : std::string(texto);
  const std::string procura = ignorarCaixa ? pl::UpperCase(de) : std::string(de);
  std::string r;
  std::size_t i = 0;
  for (std::size_t p = onde.find(procura); p != std::string::npos; p = onde.find(procura, i)) {
    r.append(texto.substr(i, p - i));
    r.append(para);
    // The search resumes after the match and never looks at inserted text, so `para` may contain
    // `de` without looping. In "a,b" with "," replaced by ", ", p is 1, i becomes 2 and the result
    // is "a, b".
    i = p + procura.size();
  }
  r.append(texto.substr(i));
  return r;
}

std::string TnDMClientDataSetRescisao::ColunaDataDemissao() const {
  return pl::SameText(Definicao().Tabela, "FUNCCONTRATO") ? "T_T.DATADEM" : "TAB_0.DATADEM";
}

void TnDMClientDataSetRescisao::PrepararSQL() {
  TnDMClientDataSetCadastro::PrepararSQL();
  const std::string col = ColunaDataDemissao();
  // A plain >= is not true for NULL and would drop contracts without a dismissal date.
  CommandText = TrocarTexto(CommandText, QualificadorSelecao() + ".DATADEM>=:DATADEM_MAIORIGUAL",
                            "(" + col + " IS NULL OR " + col + ">=:DATADEM_MAIORIGUAL)", true);
}

std::string CorSituacaoContrato(pl::TnClientDataSet& ds, double hoje, std::string_view campoData) {
  pl::TField* data = ds.FindField(campoData);
  // The casts drop the time of day: 45000.75 against 45000.25 counts as the same day and keeps the
  // default colour.
  if (data && !data->IsNull() && static_cast<int>(data->AsDateTime()) >= static_cast<int>(hoje)) return "";
  const pl::TnSituacaoFuncionario s = pl::PegarSituacaoFuncionario(ds.FieldByName("CODIGOEMPRESA")->AsInteger(),
                                                                     ds.FieldByName("CODIGOFUNCCONTR")->AsInteger());
  return s.Cor;
}

}  // namespace recordsdesk
