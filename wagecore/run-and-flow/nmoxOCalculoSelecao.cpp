// The run's employees into CLCFOLHA under its calculation id: one INSERT ...
// SELECT built from the request's selections and the calculation kind's rules
// on active, terminated, transferred and already calculated contracts.
// Selection texts reach the statement only through FilterInterval.
#include <string>

#include "platform/core/ModeFlags.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

std::string Data(pl::TDateTime d) { return pl::DataParaSQL(d); }
std::string Int(int v) { return std::to_string(v); }

bool EhSimulacaoMedia(const TCalculoContainer& c) {
  return c.FSimulado == tsCalMen || c.FSimulado == tsCalMedia || c.FSimulado == tsCalMediaComMemCalculo;
}

// Termination condition of a contract for the run's kind.
std::string FiltroRescisao(const TCalculoContainer& c, pl::TDateTime inicio) {
  const int tipo = c.FCodigoTipoCalc;
  const std::string di = Data(c.FDataInicial), df = Data(c.FDataFinal);
  const std::string rescisao =
      " exists (select 1 from RESCISAO R where R.CODIGOEMPRESA = F.CODIGOEMPRESA and "
      "R.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR and (";
  if (EhSimulacaoMedia(c) && (tipo == tncfIntermitenteMensal || tipo == tncfIntermitenteCompl ||
                              tipo == tncfIntermitenteAdiant || tipo == tncfFerias || tipo == tncfFeriasColet))
    return {};
  if (c.FOpcoesFiltroImpostos > 0)
    return " and (F.DATADEM is null or F.DATADEM >= " + Data(inicio) + " or" + rescisao + "R.DATARESC between " +
           di + " and " + df + " or (R.DATAPGTORESC between " + di + " and " + df +
           " and R.TIPORESCISAO in (4)) or R.CODIGOPERCALCULO = " + Int(c.FCodigoPerCalc) + ")))";
  if (tipo == tncfDistrLucro || tipo == tncfParticLucroResult)
    NaoDisponivel("TmoxOCalculo.CadastrarFuncionarioParaCalc (distribuição de lucros)");
  std::string r = " and (F.DATADEM is null ";
  if (c.FCalculandoProvisao || EhSimulacaoMedia(c)) {
    if (tipo == tncfFerias)
      NaoDisponivel("TmoxOCalculo.CadastrarFuncionarioParaCalc (provisão de férias)");
    r += " or F.DATADEM >= " + Data(inicio) + " or" + rescisao + "R.DATARESC between " + di + " and " + df +
         " or (R.DATAPGTORESC between " + di + " and " + df + " and R.COMPLEMENTAR > 1)))";
  } else if (tipo == tncfNormal || tipo == tncfFolhaApurDifSalRascunhoCalc || tipo == tncfFolhaDissidioColet ||
             tipo == tncfFolhaCompl || tipo == tncfFolhaComplAgrup || tipo == tncfRescisao ||
             tipo == tncfRescisaoCompl) {
    r += " or F.DATADEM >= " + Data(inicio) + " or" + rescisao + "R.DATARESC between " + di + " and " + df +
         " or (R.DATAPGTORESC between " + di + " and " + df + " and R.TIPORESCISAO in (4)) or " +
         "R.CODIGOPERCALCULO = " + Int(c.FCodigoPerCalc) + " or R.CODIGOSINDDISSIDIOEMP = " +
         Int(c.FCodigoSindDissidioEmp) + "))";
    if (tipo == tncfFolhaCompl)
      r += " or exists (select 1 from FUNCSALARIO FSA where FSA.CODIGOEMPRESA = F.CODIGOEMPRESA and "
           "FSA.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR and FSA.CODIGOSINDDISSIDIOEMP = " +
           Int(c.FCodigoSindDissidioEmp) + ")";
  } else if (tipo == tncfAdiantSal || tipo == tncfDecTerSal || tipo == tncfDecTerSalMesDif) {
    r += " or F.DATADEM > " + df;
  }
  return r + ")";
}

}  // namespace

void TmoxOCalculo::CadastrarFuncionarioParaCalc() {
  TCalculoContainer& c = *FContainer;
  const int tipo = c.FCodigoTipoCalc;
  const std::string di = Data(c.FDataInicial), df = Data(c.FDataFinal);
  const bool porLocal = !c.FEstabs.empty() || !c.FOrganogramas.empty();

  std::string flagPerPgto = (tipo == tncfNormal || tipo == tncfFolhaDissidioColet || tipo == tncfAdiantSal) ? "1" : "0";
  if (c.FCalculandoProvisao) flagPerPgto = "0";

  std::string campos = "select " + Int(FIDCalculo) + " as IDCALCULO, F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, ";
  campos += c.FCalculandoProvisao ? std::string("F.DATADEM")
                                  : std::string("case when RTRS.CODIGOFUNCCONTR is null then F.DATADEM else "
                                                "cast(null as date) end as DATADEM");
  campos += ", P.DATAFINAL as DATAFNPERAQUIS, FP.GRAUINSTR, P.DATALIMPGTO, TC.TIPOCONTR ";

  std::string from = porLocal ? " from FUNCLOCAL T join FUNCCONTRATO F on F.CODIGOEMPRESA = T.CODIGOEMPRESA and "
                                "F.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR "
                              : " from FUNCCONTRATO F ";
  from += "join FUNCPESSOA FP on FP.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA ";
  if (c.FOpcoesFiltroImpostos > 0)
    from += "join FUNCPERCALCULO FPP on FPP.CODIGOEMPRESA = F.CODIGOEMPRESA and FPP.CODIGOFUNCCONTR = "
            "F.CODIGOFUNCCONTR and FPP.CODIGOPERCALCULO = " + Int(c.FCodigoPerCalc) + " ";
  from += "left join FUNCSINDICATO FS on FS.CODIGOEMPRESA = F.CODIGOEMPRESA and FS.CODIGOFUNCCONTR = "
          "F.CODIGOFUNCCONTR and FS.DATAINICIAL = (select max(FSI.DATAINICIAL) from FUNCSINDICATO FSI where "
          "FSI.CODIGOEMPRESA = F.CODIGOEMPRESA and FSI.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR and FSI.DATAINICIAL <= " +
          df + ") ";
  from += "left join PERIODOAQUIS P on P.CODIGOEMPRESA = F.CODIGOEMPRESA and P.CODIGOFUNCCONTR = "
          "F.CODIGOFUNCCONTR and P.DATAFINAL <= " + df +
          " and P.DATAFINAL = (select max(P2.DATAFINAL) from PERIODOAQUIS P2 where P2.CODIGOEMPRESA = "
          "F.CODIGOEMPRESA and P2.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR) and P.DATAINICIAL = (select "
          "max(P3.DATAINICIAL) from PERIODOAQUIS P3 where P3.CODIGOEMPRESA = F.CODIGOEMPRESA and "
          "P3.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR) ";
  from += "left join TIPOCONTRATO TC on TC.CODIGOTIPOCONTR = F.CODIGOTIPOCONTR ";
  // Transfer to another company of the group inside the run's dates, not on
  // the first of the month: the contract is calculated as active.
  from += "left join (select distinct R.CODIGOEMPRESA, R.CODIGOFUNCCONTR from RESCISAO R join CAUSADEMISSAO CD "
          "on CD.CODIGOCAUSA = R.CODIGOCAUSA where CD.CODIGOMOTIVODESLIG in ('11', '12', '13', '34', '36', "
          "'99') and extract(day from R.DATARESC) <> 1 and R.DATARESC between " + di + " and " + df +
          ") RTRS on RTRS.CODIGOEMPRESA = F.CODIGOEMPRESA and RTRS.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR ";

  const pl::TDateTime inicio = tipo == tncfFolhaComplAgrup ? FPeriodoInicial : c.FDataInicial;
  std::string where = " where F.DATAADM <= " + df;
  where += FiltroRescisao(c, inicio);
  where += " and (" + (c.FEmpresas.empty() ? std::string("1 = 1") : pl::FilterInterval("F.CODIGOEMPRESA", c.FEmpresas,
                                         pl::tiNumeric, 0, false));
  where += " and (F.PERPGTO = " + flagPerPgto + " or " + flagPerPgto + " = 0) ";
  where += " and not exists (select 1 from FUNCLOCAL FLX join HISTORICOEMPRESA HE on HE.CODIGOEMPRESA = "
           "FLX.CODIGOEMPRESA and HE.CODIGOESTAB = FLX.CODIGOESTAB and HE.TIPOEVENTO = 10 and HE.DATAEVENTO = "
           "(select max(HE2.DATAEVENTO) from HISTORICOEMPRESA HE2 where HE2.CODIGOEMPRESA = HE.CODIGOEMPRESA and "
           "HE2.CODIGOESTAB = HE.CODIGOESTAB and HE2.DATAEVENTO <= " + df +
           ") where FLX.CODIGOEMPRESA = F.CODIGOEMPRESA and FLX.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR and "
           "FLX.DATATRANSF = (select max(FL2.DATATRANSF) from FUNCLOCAL FL2 where FL2.CODIGOEMPRESA = "
           "F.CODIGOEMPRESA and FL2.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR and FL2.DATATRANSF <= " + df + "))";
  if (!c.FFuncs.empty()) where += pl::FilterInterval("F.CODIGOFUNCCONTR", c.FFuncs);
  if (!c.FSindicatos.empty()) {
    if (EhDissidio()) NaoDisponivel("TmoxOCalculo.RetornaFuncionariosQuejaEstiveramNoDissidio");
    where += pl::FilterInterval("FS.CODIGOSIND", c.FSindicatos);
  }
  if (!c.FTiposContrs.empty()) where += pl::FilterInterval("F.CODIGOTIPOCONTR", c.FTiposContrs);
  if (c.FPerfilCalculo == epcProLaboreSemFunc) where += pl::FilterInterval("TC.CATEGESOCIAL", "721;722;723");
  if (!c.FRecalcular)
    where += " and not exists (select 1 from FUNCPERCALCULO FPC where FPC.CODIGOEMPRESA = F.CODIGOEMPRESA and "
             "FPC.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR and FPC.CODIGOPERCALCULO = " + Int(c.FCodigoPerCalc) + ")";
  if (porLocal) {
    where += " and T.DATATRANSF = (select max(T2.DATATRANSF) from FUNCLOCAL T2 where T2.CODIGOEMPRESA = "
             "F.CODIGOEMPRESA and T2.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR and T2.DATATRANSF <= " + df + ")";
    where += pl::FilterInterval("T.CODIGOESTAB", c.FEstabs);
    where += pl::FilterInterval("T.CLASSIFORGAN", c.FOrganogramas, pl::tiString);
  }
  const bool recebe13 = tipo == tncfDecTerAdiant || tipo == tncfDecTerSal || tipo == tncfDecTerSalMesDif ||
                        (c.FCalculandoProvisao && tipo != tncfFerias);
  where += std::string(" and F.RECEBE13SAL in ('1', ") + (recebe13 ? "'1'" : "'0'") + ") ) ";
  const bool comPeriodo = !c.FCalculandoProvisao && !(tipo >= tncfIntermitenteMensal && tipo <= tncfIntermitenteAdiant) &&
                          tipo < tncfFerias && !EhSimulacaoMedia(c);
  if (comPeriodo)
    where += " and exists (select 1 from PERIODOCALCULO PCS where PCS.CODIGOEMPRESA = F.CODIGOEMPRESA and "
             "PCS.CODIGOTIPOCALC " +
             (tipo == tncfFolhaDissidioColet ? std::string("in (1, 6)") : "= " + Int(tipo)) +
             " and PCS.COMPET = " + Data(c.FCompet) + " and PCS.DATAINICIALFOLHA = " + di +
             " and PCS.DATAFINALFOLHA = " + df + ")";
  if (tipo == tncfDecTerAdiant || tipo == tncfDecTerSal || tipo == tncfDecTerSalMesDif)
    where += " and F.CATEGESOCIAL <> 111";
  if (c.FCalculandoProvisao)
    where += " and exists (select 1 from CFGEMPRESAMOX CEF where CEF.CODIGOEMPRESA = F.CODIGOEMPRESA and "
             "CEF.CONTABILIZA = '1')";

  std::string sql = campos + from + where;
  if (tipo != tncfIntermitenteMensal) {
    if (CalcularOutrosContratos()) NaoDisponivel("TmoxOCalculo.SQLOutrosContratos");
    const bool multiplo = (tipo == tncfNormal || tipo == tncfFolhaApurDifSalRascunhoCalc ||
                           tipo == tncfFolhaDissidioColet || tipo == tncfFolhaCompl || tipo == tncfDecTerSal) &&
                          !pl::ModoTeste() && !c.FCalculandoProvisao;
    if (multiplo) NaoDisponivel("TmoxOCalculo.SQLMultiploVinculo");
  }
  if (tipo == tncfIntermitenteMensal)
    sql += " and exists (select 1 from FUNCCONTRINTERMITENTE FCI where FCI.CODIGOEMPRESA = F.CODIGOEMPRESA and "
           "FCI.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR and FCI.CODIGOCONVOCACAO = " + Int(c.FcodigoConvocacao) +
           " and FCI.SITUACAO = 0)";
  sql = "INSERT INTO CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR, DATADEM, DATAFNPERAQUIS, GRAUINSTR, "
        "DATALIMPGTO, TIPOCONTR) " + sql + " order by 1, 2, 3";

  pl::TTransacao transacao;
  pl::ExecutarSQLDireto(sql);
  transacao.Commit();
}
