#include <cmath>
#include <memory>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "wageaudit/audits/thirteenth/nMoxAuditoria13Salario.h"
#include "wageaudit/framework/nMoxAuditoriaUtil.h"
#include "wagebase/payroll-records/Dadosprecalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"
#include "wagecore/services/consultation/CalculoConsulta.h"

using namespace auditoria;

namespace {

using Cursor = std::unique_ptr<pl::TnClientDataSet>;

// The joins shared by the variable and the fixed events of Q1; %s is where
// the period joins. A schedule whose daily load is under an hour yields no
// quotient (NULLIF) and is named in SEMCARGA, so the audit can refuse it.
std::string PartesQ1(const std::string& tabela, const std::string& juncaoPeriodo, const std::string& filtro,
                     const std::string& condicoes) {
  return "SELECT E.CODIGOEMPRESA, FL.CODIGOESTAB, E.CODIGOFUNCCONTR, FP.NOMEFUNC, PC.COMPET, "
         "EVT.DESCREVENTO, "
         "CAST(SUM((CAST(E.REFEREVENTO AS INTEGER) / 60) / NULLIF(CAST(ES.CARGAHORDIARIA AS INTEGER) / 60, "
         "0)) "
         "AS INTEGER) AS QUANTIDADEDIASAFASTAMENTO, "
         "MIN(CASE WHEN COALESCE(CAST(ES.CARGAHORDIARIA AS INTEGER), 0) / 60 = 0 THEN ES.CODIGOESCALA END) "
         "AS SEMCARGA "
         "FROM " +
         tabela + " E JOIN EVENTO EVT ON EVT.CODIGOEVENTO = E.CODIGOEVENTO " + juncaoPeriodo +
         " JOIN FUNCCONTRATO FC ON FC.CODIGOFUNCCONTR = E.CODIGOFUNCCONTR AND FC.CODIGOEMPRESA = "
         "E.CODIGOEMPRESA "
         "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
         "JOIN CFGEMPRESAMOX CFGEMP ON CFGEMP.CODIGOEMPRESA = E.CODIGOEMPRESA AND CFGEMP.CALCULOFALTAS <> 1 "
         "JOIN FUNCESCALA FE ON FE.CODIGOFUNCCONTR = E.CODIGOFUNCCONTR AND FE.CODIGOEMPRESA = "
         "E.CODIGOEMPRESA "
         "AND FE.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM FUNCESCALA X WHERE X.CODIGOEMPRESA = "
         "FE.CODIGOEMPRESA "
         "AND X.CODIGOFUNCCONTR = FE.CODIGOFUNCCONTR AND X.DATAINICIAL <= PC.DATAFINALFOLHA) "
         "JOIN ESCALA ES ON ES.CODIGOESCALA = FE.CODIGOESCALA "
         "JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = E.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = E.CODIGOFUNCCONTR "
         "AND FL.DATATRANSF = (SELECT MAX(Y.DATATRANSF) FROM FUNCLOCAL Y WHERE Y.CODIGOEMPRESA = "
         "FL.CODIGOEMPRESA "
         "AND Y.CODIGOFUNCCONTR = FL.CODIGOFUNCCONTR AND Y.DATATRANSF <= PC.DATAFINALFOLHA) "
         "JOIN TIPOCONTRATO TC ON TC.CODIGOTIPOCONTR = FC.CODIGOTIPOCONTR "
         "WHERE " +
         filtro + condicoes +
         " AND EVT.CODIGOESTRUT IN ('02.07.01.01', '02.07.01.04', '02.07.01.05') "
         "AND TC.TIPOCONTR NOT IN ('04', '08', '11', '12', '99') "
         "GROUP BY E.CODIGOEMPRESA, FL.CODIGOESTAB, E.CODIGOFUNCCONTR, FP.NOMEFUNC, PC.COMPET, "
         "EVT.DESCREVENTO";
}

// Q1, for companies that do not count absences as a situation: absence
// events (variable ones, and fixed ones of competences without such variable
// events) in days per employee and competence. The union removes duplicates.
std::string SQLEventos(const std::string& filtro) {
  return PartesQ1(
             "EVENTOVARIAVEL",
             "JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = E.CODIGOEMPRESA "
             "AND PC.CODIGOPERCALCULO = E.CODIGOPERCALCULO AND PC.CODIGOTIPOCALC = 1",
             filtro,
             " AND PC.DATAINICIALFOLHA >= :pDataIniPerCalculo AND PC.DATAFINALFOLHA <= :PDataFimPerCalculo") +
         " UNION " +
         PartesQ1(
             "EVENTOFIXO",
             "JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = E.CODIGOEMPRESA AND PC.COMPET = E.COMPETINICIAL "
             "AND PC.CODIGOTIPOCALC = 1",
             filtro,
             " AND E.COMPETINICIAL >= :pDataIniPerCalculo AND E.COMPETFINAL <= :PDataFimPerCalculo "
             "AND NOT EXISTS (SELECT 1 FROM EVENTOVARIAVEL V JOIN EVENTO VE ON VE.CODIGOEVENTO = "
             "V.CODIGOEVENTO "
             "JOIN PERIODOCALCULO VP ON VP.CODIGOEMPRESA = V.CODIGOEMPRESA "
             "AND VP.CODIGOPERCALCULO = V.CODIGOPERCALCULO "
             "WHERE V.CODIGOEMPRESA = E.CODIGOEMPRESA AND V.CODIGOFUNCCONTR = E.CODIGOFUNCCONTR "
             "AND VP.COMPET = E.COMPETINICIAL "
             "AND VE.CODIGOESTRUT IN ('02.07.01.01', '02.07.01.04', '02.07.01.05'))");
}

// Q2, for companies that count absences as a situation: the monthly
// periods met by an absence or a leave of type 27 of each employee.
std::string SQLAfastamentos(const std::string& filtro) {
  return "SELECT PC.CODIGOEMPRESA, FL.CODIGOESTAB, A.CODIGOFUNCCONTR, A.CODIGOFUNCCONTR AS CODIGOFUNCCONTR2, "
         "PC.DATAINICIALFOLHA, PC.DATAFINALFOLHA, PC.CODIGOTIPOCALC, PC.CODIGOPERCALCCOMPL, "
         "PC.CODIGOEMPRESACOMPL, "
         "PC.CODIGOPERCALCULO, PC.COMPET, FP.NOMEFUNC, TC.CODIGOTIPOCONTR, "
         "CAST(0 AS NUMERIC(14,2)) AS TOTALAFASTAMENTODOFUNC "
         "FROM PERIODOCALCULO PC "
         "JOIN CFGEMPRESAMOX CFG ON CFG.CODIGOEMPRESA = PC.CODIGOEMPRESA AND CFG.CALCULOFALTAS = 1 "
         "JOIN AFASTAMENTO A ON A.CODIGOEMPRESA = PC.CODIGOEMPRESA "
         "JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = A.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = A.CODIGOFUNCCONTR "
         "AND FL.DATATRANSF = (SELECT MAX(Y.DATATRANSF) FROM FUNCLOCAL Y WHERE Y.CODIGOEMPRESA = "
         "FL.CODIGOEMPRESA "
         "AND Y.CODIGOFUNCCONTR = FL.CODIGOFUNCCONTR AND Y.DATATRANSF <= A.DATAAFAST) "
         "JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = A.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = "
         "A.CODIGOFUNCCONTR "
         "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
         "JOIN SITUACAO ST ON ST.CODIGOSIT = A.CODIGOSIT "
         "JOIN TIPOCONTRATO TC ON TC.CODIGOTIPOCONTR = FC.CODIGOTIPOCONTR "
         "WHERE PC.COMPET BETWEEN :pCompetIni AND :pCompetFim AND A.DATAAFAST <= PC.DATAFINALFOLHA "
         "AND A.DATATERMINO >= PC.DATAINICIALFOLHA AND ST.TIPOSIT IN ('27', '99') AND " +
         filtro +
         " AND TC.TIPOCONTR NOT IN ('04', '08', '11', '12', '99') "
         "GROUP BY PC.CODIGOEMPRESA, FL.CODIGOESTAB, A.CODIGOFUNCCONTR, PC.DATAINICIALFOLHA, "
         "PC.DATAFINALFOLHA, "
         "PC.CODIGOTIPOCALC, PC.CODIGOPERCALCCOMPL, PC.CODIGOEMPRESACOMPL, PC.CODIGOPERCALCULO, PC.COMPET, "
         "FP.NOMEFUNC, TC.CODIGOTIPOCONTR "
         "ORDER BY 1, 2, 3, 4, 5, 6, 7";
}

[[noreturn]] void SemCargaDiaria(int empresa, int contrato, int escala) {
  throw pl::Exception("Perda de avo por falta: a escala " + pl::IntToStr(escala) + " do contrato " +
                      pl::IntToStr(contrato) + " da empresa " + pl::IntToStr(empresa) +
                      " não tem carga horária diária; informe a carga horária diária da escala.");
}

std::string Perdeu(const pl::TnClientDataSet& ds, int dias, const std::string& de) {
  return "O funcionário: " + Str(ds, "CODIGOFUNCCONTR") + " - " + Str(ds, "NOMEFUNC") +
         "-Empresa: " + Str(ds, "CODIGOEMPRESA") + " - Filial: " + Str(ds, "CODIGOESTAB") +
         " Perdeu o avo de 13° salário por ter " + pl::IntToStr(dias) + " dias de " + de +
         " na Competência: " + pl::FormatDateTime("mm/yyyy", Dt(ds, "COMPET"));
}

}  // namespace

TMoxAuditoria13SalarioPerdaDeAvoPorFalta::TMoxAuditoria13SalarioPerdaDeAvoPorFalta()
    : CalculoConsulta(std::make_unique<TCalculoConsulta>()) {}

TMoxAuditoria13SalarioPerdaDeAvoPorFalta::~TMoxAuditoria13SalarioPerdaDeAvoPorFalta() = default;

int TMoxAuditoria13SalarioPerdaDeAvoPorFalta::DiasDeAfastamento(int empresa, int contrato, int periodo,
                                                                pl::TDateTime inicio, pl::TDateTime fim,
                                                                pl::TDateTime compet) {
  TCalculoConsulta& c = *CalculoConsulta;
  c.CodigoEmpresa = empresa;
  c.CodigoFuncContr = contrato;
  c.CodigoPerCalc = periodo;
  c.DataInicial = inicio;
  c.DataFinal = fim;
  c.Compet = compet;
  c.SetCodigoTipoCalc(1);
  c.Executar();
  TCalculoContainer& k = c.Container();
  const TDadosSituacao* faltas = k.FPreCalculo->GetHoraSituacao(tntsFaltas);
  const int horas = faltas != nullptr ? faltas->GetTotalHoras() : 0;
  if (horas <= 0) return 0;
  pl::TnClientDataSet* escala = k.FcurEscala.get();
  const bool temLinha = escala != nullptr && !escala->IsEmpty() && !escala->Eof();
  const int carga = temLinha ? pl::VarToIntDef(escala->Fields(4)->AsVariant(), 0) : 0;
  if (carga == 0)
    SemCargaDiaria(empresa, contrato, temLinha ? pl::VarToIntDef(escala->Fields(0)->AsVariant(), 0) : 0);
  // Rounded to the nearest whole day, halves to the even neighbour.
  return static_cast<int>(std::nearbyint(static_cast<double>(horas) / carga));
}

void TMoxAuditoria13SalarioPerdaDeAvoPorFalta::Executar(const pl::TParams& AParams) {
  const std::string FEmpresas = Empresas(AParams);
  const std::string filtroQ1 = Filtro("E.CodigoEmpresa", FEmpresas, "FL.CodigoEstab", AParams, true);
  const std::string filtroQ2 = Filtro("A.CodigoEmpresa", FEmpresas, "FL.CodigoEstab", AParams, true);
  const pl::TDateTime FDataFinal = pl::EndOfTheMonth(Data(AParams, "pCompetFin"));
  const pl::Variant valores =
      pl::VarArrayOf({pl::Variant::FromDate(Data(AParams, "pCompetIni")), pl::Variant::FromDate(FDataFinal)});

  Cursor curTotalizadorDeAfastamentosEventosFixoeVariavel = pl::ExecutarSQL(SQLEventos(filtroQ1), valores);
  for (pl::TnClientDataSet& ds = *curTotalizadorDeAfastamentosEventosFixoeVariavel; !ds.Eof(); ds.Next()) {
    const int empresa = Int(ds, "CODIGOEMPRESA"), contrato = Int(ds, "CODIGOFUNCCONTR");
    if (!ds.FieldByName("SEMCARGA")->IsNull()) SemCargaDiaria(empresa, contrato, Int(ds, "SEMCARGA"));
    const int dias = Int(ds, "QUANTIDADEDIASAFASTAMENTO");
    if (dias > 15)
      AddResultado(empresa, 1, Perdeu(ds, dias, Str(ds, "DESCREVENTO")),
                   {pl::Variant(empresa), pl::Variant(Int(ds, "CODIGOESTAB")), pl::Variant(contrato)});
  }

  Cursor curTotalizadorDeAfastamentos = pl::ExecutarSQL(SQLAfastamentos(filtroQ2), valores);
  for (pl::TnClientDataSet& ds = *curTotalizadorDeAfastamentos; !ds.Eof(); ds.Next()) {
    const int empresa = Int(ds, "CODIGOEMPRESA"), contrato = Int(ds, "CODIGOFUNCCONTR");
    const int dias =
        DiasDeAfastamento(empresa, contrato, Int(ds, "CODIGOPERCALCULO"), Dt(ds, "DATAINICIALFOLHA"),
                          Dt(ds, "DATAFINALFOLHA"), Dt(ds, "COMPET"));
    ds.Edit();
    ds.FieldByName("TOTALAFASTAMENTODOFUNC")->SetAsFloat(dias);
    ds.Post();
    if (dias > 15)
      AddResultado(empresa, 0, Perdeu(ds, dias, "afastamento"),
                   {pl::Variant(empresa), pl::Variant(Int(ds, "CODIGOESTAB")), pl::Variant(contrato)});
  }
}
