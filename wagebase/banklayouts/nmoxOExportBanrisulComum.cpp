#include "wagebase/banklayouts/nmoxOExportBanrisulComum.h"

#include <filesystem>

#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ui/Aviso.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/salarypayment/nMoxOExportBanrisulHolerit.h"

using namespace pl;

bool TmoxOExportBanrisulBase::GetMultiplosEstab() const {
  return Estabs.find("..") != std::string::npos || Estabs.find(';') != std::string::npos;
}

std::string TmoxOExportBanrisulBase::GetNomeFantasiaEstab() const {
  const int estab = GetMultiplosEstab() ? 1 : CodigoEstab;
  const Variant v =
      nDMSQLDataSet().PegarValorCampo("ESTAB", "NOMEFANTASIA",
                                      "CODIGOEMPRESA = " + ValorParaSQL(Variant(CodigoEmpresa)) +
                                          " and CODIGOESTAB = " + ValorParaSQL(Variant(estab)));
  return v.IsNull() ? std::string() : v.AsString();
}

std::string TmoxOExportBanrisulBase::LimparString(std::string_view texto) {
  const std::string semAcento = LimparAcentuacao(texto);
  std::string r;
  for (char c : semAcento)
    if (c == ' ' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) r += c;
  return r;
}

std::string TmoxOExportBanrisulBase::CaminhoHolerit(const TArqSal& dados,
                                                    const std::string& nomeFantasia) const {
  const std::string nome = LimparString(nomeFantasia) + " H" +
                           UpperCase(FormatDateTime("mmmm yyyy", DataInicial)) + " " +
                           ComDigitos(dados.NumeroSeqArq, 4);
  return CaminhoArquivoLeiaute(PastaArq, nome);
}

std::unique_ptr<TmoxOExportBanrisulHolerit> TmoxOExportBanrisulBase::ConferirHolerit(const TArqSal& dados) {
  if (!GerarHolerit || Trim(dados.NumContrHolerit).empty()) {
    GerarHolerit = false;
    return nullptr;
  }
  auto h = std::make_unique<TmoxOExportBanrisulHolerit>(CaminhoHolerit(dados, GetNomeFantasiaEstab()));
  PrepararHoleriteBanrisul(*h, *this, dados);
  return h;
}

void TmoxOExportBanrisulBase::ConcluirArquivos(TnArquivoLeiaute& arq, TmoxOExportBanrisulHolerit* holerite) {
  if (!holerite) {
    arq.Concluir();
    return;
  }
  holerite->Finalizar();
  try {
    arq.Concluir();
  } catch (...) {
    std::error_code ec;
    std::filesystem::remove(holerite->NomeArquivo(), ec);
    throw;
  }
}

void TmoxOExportBanrisulBase::AvisarHolerit(const TmoxOExportBanrisulHolerit* holerite) {
  if (holerite) GetGerenteAviso().AddConfirmacao(holerite->Path());
}
