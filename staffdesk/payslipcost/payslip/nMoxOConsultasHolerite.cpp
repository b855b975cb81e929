#include "staffdesk/payslipcost/payslip/nMoxOConsultasHolerite.h"

#include "platform/core/DateUtils.h"
#include "platform/data/Params.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "staffdesk/payslipcost/payslip/nMoxHoleriteRelSQL.h"
#include "staffdesk/payslipcost/payslip/nMoxOParamEnvelopePgto.h"

namespace {

// The window of the apportioned, teacher, alimony and memory queries:
// the payroll dates and type of the first employee row, and its year.
pl::TParams Janela(pl::TnClientDataSet& principal) {
  pl::TDateTime ini = 0, fim = 0;
  int tipo = 0;
  if (!principal.IsEmpty()) {
    principal.First();
    ini = principal.FieldByName("DATAINICIALFOLHA")->AsDateTime();
    fim = principal.FieldByName("DATAFINALFOLHA")->AsDateTime();
    tipo = principal.FieldByName("CODIGOTIPOCALC")->AsInteger();
  }
  pl::TParams p;
  p.CreateParam(pl::ftDate, "PDATAINICIAL").SetAsDate(ini);
  p.CreateParam(pl::ftDate, "PDATAFINAL").SetAsDate(fim);
  p.CreateParam(pl::ftInteger, "PCODIGOTIPOCALC").SetAsInteger(tipo);
  p.CreateParam(pl::ftDate, "PDATAINICIALANO").SetAsDate(ini > 0 ? pl::StartOfTheYear(ini) : 0);
  p.CreateParam(pl::ftDateTime, "PDATAFINALANO").SetAsDateTime(fim > 0 ? pl::EndOfTheYear(fim) : 0);
  return p;
}

pl::Variant Folha(pl::TnClientDataSet& principal) {
  pl::TDateTime ini = 0, fim = 0;
  if (!principal.IsEmpty()) {
    principal.First();
    ini = principal.FieldByName("DATAINICIALFOLHA")->AsDateTime();
    fim = principal.FieldByName("DATAFINALFOLHA")->AsDateTime();
  }
  return pl::VarArrayOf({pl::Variant::FromDate(ini), pl::Variant::FromDate(fim)});
}

}  // namespace

void TnMoxOConsultasHolerite::Carregar(const TnMoxOParamEnvelopePgto& p) {
  pl::TTransacaoRO t;
  cdsPrincipal = pl::ExecutarSQL(TnMoxHoleriteRelSQL::Funcionarios(p));
  const pl::TParams janela = Janela(*cdsPrincipal);
  cdsEvento = pl::ExecutarSQL(TnMoxHoleriteRelSQL::Eventos(p));
  cdsEventosTotalizadores = pl::ExecutarSQL(TnMoxHoleriteRelSQL::EventosTotalizadores(p));
  cdsEventoCalculoRateio = pl::ExecutarSQL(TnMoxHoleriteRelSQL::EventosRateio(p), janela);
  cdsTotalizadoresCalculoRateio = pl::ExecutarSQL(TnMoxHoleriteRelSQL::TotalizadoresRateio(p), janela);
  cdsEventoCalculoProf = pl::ExecutarSQL(TnMoxHoleriteRelSQL::EventosProfessor(p), janela);
  cdsReciboFeriasDiasDesconsiderar = pl::ExecutarSQL(TnMoxHoleriteRelSQL::ReciboFeriasDiasDesconsiderar(p));
  cdsPensaoJudicial = pl::ExecutarSQL(TnMoxHoleriteRelSQL::PensaoJudicial(p), janela);
  cdsPlanoSaude = pl::ExecutarSQL(TnMoxHoleriteRelSQL::PlanoSaude(p), Folha(*cdsPrincipal));
  cdsFuncContratoProf = pl::ExecutarSQL(TnMoxHoleriteRelSQL::FuncContratoProf(p));
  cdsMemoriaCalculo = pl::ExecutarSQL(TnMoxHoleriteRelSQL::MemoriaCalculo(p), janela);
  cdsEventosDissidio = pl::ExecutarSQL(TnMoxHoleriteRelSQL::EventosDissidio(p), pl::Variant(5000));
  t.Commit();
  // The key order the refiners walk and search by.
  cdsEvento->SetIndexFieldNames("CODIGOPERCALCULO;CODIGOEMPRESA;CODIGOESTAB;CODIGOFUNCCONTR");
  cdsEventoCalculoProf->SetIndexFieldNames("CODIGOPERCALCULO;CODIGOEMPRESA;CODIGOESTAB;CODIGOFUNCCONTR");
  cdsEventoCalculoRateio->SetIndexFieldNames("CODIGOPERCALCULO;CODIGOEMPRESA;CODIGOESTAB;CODIGOFUNCCONTR");
  cdsFuncContratoProf->SetIndexFieldNames(
      "CODIGOPERCALCULO;CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOPROFTIPOAULA");
  cdsPensaoJudicial->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOESTRUT");
  cdsReciboFeriasDiasDesconsiderar->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR");
}

void TnMoxOConsultasHolerite::CriarFuncionarios(TnMoxListaFuncionariosHolerite& ALista) {
  ALista.clear();
  if (!cdsPrincipal) return;
  auto& mapa = cdsPrincipal->Map<TnMoxMapFuncionario>();
  for (cdsPrincipal->First(); !cdsPrincipal->Eof(); cdsPrincipal->Next()) {
    auto f = std::make_unique<TnMoxHoleriteFuncionario>();
    f->CarregarDadosParaObjeto(mapa);
    ALista.push_back(std::move(f));
  }
}
