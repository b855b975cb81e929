#include "wagecore/services/nMoxORedefinirGerarEsocialFuncPerCalculo.h"

#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

namespace {

pl::Variant Data(pl::TDateTime d) { return pl::Variant::FromDate(pl::DateOf(d)); }

}  // namespace

bool TnValidarGerarEsocialFuncPerCalculo::CompetenciaIgualDataDemissao() const {
  return pl::StartOfTheMonth(FDados.FCompet) == pl::StartOfTheMonth(FDados.FDataDemFunc);
}

bool TnValidarGerarEsocialFuncPerCalculo::ExisteCalculoDissidioNaDemissao() const {
  return !pl::ExecutarSQL(
              "SELECT 1 FROM SINDDISSIDIOCALCULOPARCDET WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F",
              pl::VarArrayOf({pl::StrToInt(FDados.FCodigoEmpresa), FDados.FCodigoFuncionario}))
              ->IsEmpty();
}

int TnValidarGerarEsocialFuncPerCalculo::RetornaValorFolhaNormal() {
  if (EhFuncionarioDemitido() && CompetenciaIgualDataDemissao() && !ExisteCalculoDissidioNaDemissao()) return 2;
  return 1;
}

bool TnValidarGerarEsocialFuncPerCalculo::EhComplementarRescisaoDiferencaFolha(int tipoDctoCompl) {
  const int tipo = FDados.FCodigoTipoCalc;
  if (tipo != tncfFolhaApurDifSalRascunhoCalc && tipo != tncfFolhaDissidioColet && tipo != tncfFolhaCompl)
    return false;
  if (tipoDctoCompl != 1 || !EhFuncionarioDemitido() || !CompetenciaIgualDataDemissao()) return false;
  return !pl::ExecutarSQL(
              "SELECT 1 FROM RESCISAO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND CODIGOPERCALCULO = :P"
              " AND COMPLEMENTAR > 1 AND TIPORESCISAO = 3",
              pl::VarArrayOf({pl::StrToInt(FDados.FCodigoEmpresa), FDados.FCodigoFuncionario, FDados.FCodigoPerCalc}))
              ->IsEmpty();
}

int TnValidarGerarEsocialFuncPerCalculo::RetornaValorFolhaComplementar(int tipoDctoCompl) {
  if (FDados.FCodigoTipoCalc == tncfRescisao || FDados.FCodigoSindDissidioEmp != 0 || tipoDctoCompl == 3) return 1;
  return EhComplementarRescisaoDiferencaFolha(tipoDctoCompl) ? 2 : 1;
}

int TnValidarGerarEsocialFuncPerCalculo::CalculaValorRescisaoComplementar(int tipoRescisao) {
  if (FDados.FCodigoSindDissidioEmp != 0) return 1;
  switch (tipoRescisao) {
    case 4:
      return 1;
    case 5: {
      auto p = pl::ExecutarSQL("FuncPerCalculoGerarESocial01",
                               pl::VarArrayOf({pl::StrToInt(FDados.FCodigoEmpresa), FDados.FCodigoPerCalc}));
      if (p->IsEmpty()) return 1;
      const pl::TField* homolog = p->FieldByName("DATAHOMOLG");
      const pl::TField* pgto = p->FieldByName("DATAPGTO");
      if (homolog->IsNull() || homolog->AsDateTime() <= 0) return 1;
      const pl::TDateTime dem = pl::DateOf(FDados.FDataDemFunc);
      return pl::DateOf(homolog->AsDateTime()) <= dem && !pgto->IsNull() && pl::DateOf(pgto->AsDateTime()) <= dem
                 ? 2
                 : 1;
    }
    case 2:
    case 3:
      return 2;
    default:
      return 1;
  }
}

int TnValidarGerarEsocialFuncPerCalculo::RetornaValorGerarEsocialFuncPerCalc() {
  if (!FDados.FTemEventoEnviarParaeSocial) return 0;
  switch (FDados.FCodigoTipoCalc) {
    case tncfNormal:
    case tncfAdiantSal:
      return RetornaValorFolhaNormal();
    case tncfFolhaApurDifSalRascunhoCalc:
    case tncfFolhaDissidioColet:
    case tncfFolhaCompl:
    case tncfFolhaComplAgrup:
    case tncfRescisao:
      return RetornaValorFolhaComplementar(FDados.FTipoDctoCompl);
    case tncfRescisaoCompl:
      return CalculaValorRescisaoComplementar(FDados.FTipoRescisao);
    case tncfDistrLucro:
    case tncfDecTerSalMesDif:
      return 0;
    default:
      return 1;
  }
}

void TnValidarGerarEsocialFuncPerCalculo::UpdateGerarEsocialFuncPerCalculo() {
  const int valor = RetornaValorGerarEsocialFuncPerCalc();
  const int empresa = pl::StrToInt(FDados.FCodigoEmpresa);
  const int contrato = FDados.FCodigoFuncionario;
  const int tipo = FDados.FCodigoTipoCalc;
  pl::TTransacao t;
  if ((tipo == tncfRescisao || tipo == tncfRescisaoCompl) && FDados.FCodigoPerCalc <= 0) {
    pl::ExecutarSQLDireto("FuncPerCalculoGerarESocialUpd2", pl::VarArrayOf({valor, empresa, contrato, Data(FDados.FCompet),
                                                                           Data(FDados.FDataDemFunc)}));
    for (int adiantamento : {static_cast<int>(tncfAdiantSal), static_cast<int>(tncfDecTerAdiant)})
      pl::ExecutarSQLDireto("FuncPerCalculoGerarESocialUpd3",
                            pl::VarArrayOf({2, empresa, contrato, Data(FDados.FCompet), adiantamento}));
  } else if (tipo == tncfNormal && valor != 0) {
    // Its count is not read: it may go with the recording's other rows.
    pl::ExecutarSQLLote(EhFuncionarioDemitido() ? "FuncPerCalculoGerarESocialUpd5" : "FuncPerCalculoGerarESocialUpd4",
                        {{pl::Variant(valor), pl::Variant(empresa), pl::Variant(contrato), Data(FDados.FCompet)}},
                        nullptr, true);
  } else {
    pl::ExecutarSQLDireto("FuncPerCalculoGerarESocialUpd1",
                          pl::VarArrayOf({valor, empresa, contrato, FDados.FCodigoPerCalc}));
  }
  t.Commit();
}
