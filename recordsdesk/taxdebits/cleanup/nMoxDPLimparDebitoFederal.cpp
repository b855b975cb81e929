#include "recordsdesk/taxdebits/cleanup/nMoxDPLimparDebitoFederal.h"

#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Painel.h"

using namespace pl;

const ParamItemDef TnMoxDPLimparDebitoFederal::Form[] = {
    {.Alias = "pDataInicial",
     .Caption = "Data Inicial",
     .Dicionario = "DICDATA",
     .Hint = "Informe a data inicial para limpeza dos débitos",
     .Requerid = true},
    {.Alias = "pDataFinal",
     .Caption = "Data Final",
     .Dicionario = "DICDATA",
     .Hint = "Informe a data final para limpeza dos débitos",
     .Requerid = true},
    {.Alias = "pIndApuracao",
     .Caption = "Indicação de Apuração",
     .CtrlType = ntcComboBox,
     .CtrlNameValues = "1 - Mensal=1;2 - Anual (13° salário)=2;3 - Ambos=3",
     .Requerid = true,
     .Value = "3"},
    {.Alias = "pCodigoGrupoProc", .Caption = "Grupo Processamento", .Dicionario = "CODIGOGRUPOPROC",
     .Hint = "Código do Grupo de Processamento"},
    {.Alias = "pCodigoEmpresa", .Dicionario = "CODIGOEMPRESA", .ConsultMultSelect = true},
    {.Alias = "pValorMinimo", .Caption = "Valor Mínimo", .Dicionario = "DICVALOR"},
    {.Alias = "pValorMaximo", .Caption = "Valor Máximo", .Dicionario = "DICVALOR"},
    {.Alias = "pCodigoGrupoImposto"},
    {.Alias = "pCodigoImposto"},
    {.Alias = "pVariacaoImposto"},
    {.Alias = "pChaveOrigem", .Visible = false},
};

std::span<const ParamItemDef> TnMoxDPLimparDebitoFederal::FormParams() const { return Form; }

void TnMoxDPLimparDebitoFederal::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  for (const bool principal : {true, false}) {
    TnAction& a = NovaAction(c, l, e);
    a.Category = "05 Impostos\\00 DCTFWeb";
    a.SetCaption("Limpar Débitos");
    a.MenuIndex = principal ? 4 : 1;
    a.CriarMenu = principal;
    if (!principal) {
      a.CriarHTTP = false;
      a.SetControlaDireito(false);
    }
  }
}

bool TnMoxDPLimparDebitoFederal::ImpostoFederal(const std::string& codigoImposto, const std::string& variacaoImposto) {
  const int codigo = StrToIntDef(Trim(codigoImposto), -1);
  if (codigo < 0) return false;
  const std::string variacao = Trim(variacaoImposto);
  std::string sql =
      "select count(*) from IMPOSTO I where I.CODIGOIMPOSTO = :pCodigoImposto"
      " and (I.CODIGOGRUPOIMPOSTO = '1' or I.CODIGOGRUPOIMPOSTO like '1.%')";
  Variant valores = Variant(codigo);
  if (!variacao.empty()) {
    const int v = StrToIntDef(variacao, -1);
    if (v < 0) return false;
    sql += " and I.VARIACAOIMPOSTO = :pVariacaoImposto";
    valores = VarArrayOf({codigo, v});
  }
  return ExecutarSQL(sql, valores)->Fields(0)->AsInteger() > 0;
}

void TnMoxDPLimparDebitoFederal::ValidarDado() {
  TnMoxDPLimparDebitoBase::ValidarDado();
  const std::string imposto = ParamOpcional("pCodigoImposto");
  if (!imposto.empty() && !ImpostoFederal(imposto, ParamOpcional("pVariacaoImposto")))
    throw EnParam(Item("pCodigoImposto"), "Imposto (código de recolhimento e variação) incorreto.");
}

void TnMoxDPLimparDebitoFederal::Executar() {
  TnMoxDPLimparDebitoBase::Executar();
  ReabrirOcorrenciaVask();
}

// The credits linked to the holder's generated debits that the run deletes,
// in the run's transaction: a refused holder or a failed run keeps them.
void TnMoxDPLimparDebitoFederal::AntesDeletar(int codigoEmpresa, int codigoEstab, int, int) {
  const std::string sub =
      " SELECT C.CHAVEDEBITOFED FROM CREDITOFEDERAL C JOIN DEBITOFEDERAL D ON D.CODIGOEMPRESA = C.CODIGOEMPRESA"
      " AND D.CODIGOESTAB = C.CODIGOESTAB AND D.CHAVEDEBITOFED = C.CHAVEDEBITOFED"
      " WHERE D.DATALCTOCTR BETWEEN :pDataInicial AND :pDataFinal AND D.SITUACAODEBITO <> 1"
      " AND D.CHAVEORIGEM LIKE 'MOX%' AND C.CODIGOEMPRESA = :pCodigoEmpresa AND C.CODIGOESTAB = :pCodigoEstab " +
      FValorMinMax + FCodigoGrupoImposto + FCodigoImposto + FVariacaoImposto + FChaveOrigem + FIndApuracao;
  ExecutarSQLDireto("DELETE FROM CREDITOFEDERAL WHERE CODIGOEMPRESA = :pCodigoEmpresa AND CHAVEDEBITOFED IN (" + sub +
                        ")",
                    VarArrayOf({codigoEmpresa, Variant::FromDate(FDataInicial), Variant::FromDate(FDataFinal),
                                codigoEstab}));
}

PL_REGISTER_CLASS(TnMoxDPLimparDebitoFederal);
