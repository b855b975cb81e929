#include "wagebase/banklayouts/nmoxOExportItauSemISPB.h"

#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/banklayouts/nmoxOExportItau.h"
#include "wagebase/salarypayment/nmoxUtilsExportSal.h"

std::vector<std::string> TmoxOExportItauSemISPB::GerarRegE(const TnListaEventos& lista,
                                                           TmoxOMascEvento& mascara,
                                                           int codigoFuncContr) const {
  // The entries of the Itaú credit file with payslips.
  return TmoxOExportItau::GerarRegE(lista, mascara, codigoFuncContr);
}

std::string TmoxOExportItauSemISPB::TipoServicoFavorecido(const TRegE& r, const TArqSal& dados) const {
  if (r.Tipo == "T") return "20";
  if (r.TipoConta != 1 && r.TipoConta != 3 && r.TipoConta != 4) return "20";
  // Alimony ("P") goes with the salaries; dividends are a director's.
  if (r.Tipo == "F" && pl::EhDiretorDividendo() && (r.TipoContr == 4 || r.TipoContr == 8) &&
      dados.IdentifServico > 0)
    return ComDigitos(dados.IdentifServico, 2);
  return "30";
}

std::string TmoxOExportItauSemISPB::FormaFavorecido(const TRegE& r, const TArqSal& dados) const {
  return TmoxOExportItauDescEvento::FormaFavorecido(r, dados);
}

std::vector<TnLoteCredito> TmoxOExportItauSemISPB::Lotes(const std::vector<std::string>& chaves) const {
  return AgruparLotes(chaves);
}

int TmoxOExportItauSemISPB::TipoInscricao(const TArqSal& dados) const {
  return TnmoxUtilsExportSal::PegarTipoInscricao(dados.TipoInscr);
}

std::string TmoxOExportItauSemISPB::NumeroInscricao(const TArqSal& dados) const {
  return TnmoxUtilsExportSal::PegarNumeroInscricao(dados.TipoInscr, dados.InscrFederal, dados.CpfRespCno);
}

pl::TDateTime TmoxOExportItauSemISPB::HoraCabecalho() const { return pl::HoraAtual(); }

std::string TmoxOExportItauSemISPB::FinalidadeDoc(const std::string& servico, const std::string& forma,
                                                  const TRegE& r) const {
  return TmoxOExportItauDescEvento::FinalidadeDoc(servico, forma, r);
}

std::string TmoxOExportItauSemISPB::FinalidadeTed(const std::string& servico, const std::string& forma,
                                                  const TRegE& r) const {
  return TmoxOExportItauDescEvento::FinalidadeTed(servico, forma, r);
}
