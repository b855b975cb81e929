#include "staffdesk/vacation/SubstitutosFerias.h"

#include "wagebase/payroll-records/NaoDisponivel.h"

namespace staffdesk {

std::vector<pl::TDateTime> PegarDatasDesconsiderarSindicato(int, int, pl::TDateTime, int, double) {
  NaoDisponivel("TnMoxFuncoesFolha.PegarDatasDesconsiderarSindicato");
}

void AtualizarSituacaoFuncionario(int) {}

}  // namespace staffdesk

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/core/StrUtils.h"
#include "wagecore/run-and-flow/nmoxOCalculoDataLimPgto.h"

namespace staffdesk {

namespace {
TnFonteEstabilSindicato& FonteEstabil() {
  static TnFonteEstabilSindicato fonte;
  return fonte;
}
}  // namespace

TnFonteEstabilSindicato SetFonteEstabilSindicato(TnFonteEstabilSindicato fonte) {
  std::swap(FonteEstabil(), fonte);
  return fonte;
}

TnEstabilSindicato PegarEstabilSindicato(int empresa, int contrato, int tipo, int codigoSit, pl::TDateTime data) {
  if (!FonteEstabil()) return {};
  return FonteEstabil()(empresa, contrato, tipo, codigoSit, data);
}

bool TnMoxDMReciboFeriasSubstituto::Localizar(int empresa, int contrato, pl::TDateTime dataInicial,
                                              pl::TDateTime dataInicialFerias) {
  auto ds = pl::ExecutarSQL(
      "select SEQRECIBOFERIAS, DATAFINALFERIAS, DATARETORNOFERIAS, DATAPGTO, ORIGEMDADO from RECIBOFERIAS "
      "where CODIGOEMPRESA = :E and CODIGOFUNCCONTR = :F and DATAINICIAL = :I and DATAINICIALFERIAS = :IF "
      "order by SEQRECIBOFERIAS",
      pl::VarArrayOf({empresa, contrato, pl::Variant::FromDate(dataInicial), pl::Variant::FromDate(dataInicialFerias)}));
  if (ds->IsEmpty()) return false;
  atual_ = {};
  atual_.CodigoEmpresa = empresa;
  atual_.CodigoFuncContr = contrato;
  atual_.DataInicial = dataInicial;
  atual_.DataInicialFerias = dataInicialFerias;
  atual_.SeqReciboFerias = ds->Fields(0)->AsInteger();
  atual_.DataFinalFerias = ds->Fields(1)->AsVariant();
  atual_.DataRetornoFerias = ds->Fields(2)->AsVariant();
  atual_.DataPgto = ds->Fields(3)->AsVariant();
  atual_.OrigemDado = ds->Fields(4)->AsVariant();
  return true;
}

void TnMoxDMReciboFeriasSubstituto::Excluir() { pendentes_.push_back(atual_); }

std::string TnMoxDMReciboFeriasSubstituto::AplicarAtualizacoes() {
  std::string erros;
  for (const TnReciboFeriasAtual& r : pendentes_) {
    try {
      pl::TTransacao t;
      const pl::Variant chave = pl::VarArrayOf({r.CodigoEmpresa, r.CodigoFuncContr, pl::Variant::FromDate(r.DataInicial),
                                                pl::Variant::FromDate(r.DataInicialFerias), r.SeqReciboFerias});
      const char* filtro =
          " where CODIGOEMPRESA = :E and CODIGOFUNCCONTR = :F and DATAINICIAL = :I and DATAINICIALFERIAS = :IF "
          "and SEQRECIBOFERIAS = :S";
      for (const char* tabela : {"FERIASEVENTO", "FERIASMOVIM", "RECIBOFERIASDIASDESCON"})
        pl::ExecutarSQLDireto(std::string("delete from ") + tabela + filtro, chave);
      // The vacation leave of the receipt.
      if (!r.DataFinalFerias.IsClear() && !r.DataFinalFerias.IsNull())
        pl::ExecutarSQLDireto(
            "delete from AFASTAMENTO where CODIGOEMPRESA = :E and CODIGOFUNCCONTR = :F and CODIGOSIT = 2 "
            "and DATAAFAST between :I and :T",
            pl::VarArrayOf({r.CodigoEmpresa, r.CodigoFuncContr, pl::Variant::FromDate(r.DataInicialFerias),
                            r.DataFinalFerias}));
      pl::ExecutarSQLDireto(std::string("delete from RECIBOFERIAS") + filtro, chave);
      t.Commit();
    } catch (const std::exception& e) {
      erros += (erros.empty() ? "" : "\r\n") + std::string(e.what());
    }
  }
  pendentes_.clear();
  return erros;
}

}  // namespace staffdesk

// The union stability source, for a program that loads the plug-in.
extern "C" __attribute__((visibility("default"))) void StaffdeskSetFonteEstabilSindicatoFerColet(
    const staffdesk::TnFonteEstabilSindicato* fonte) {
  staffdesk::SetFonteEstabilSindicato(fonte != nullptr ? *fonte : staffdesk::TnFonteEstabilSindicato());
}
