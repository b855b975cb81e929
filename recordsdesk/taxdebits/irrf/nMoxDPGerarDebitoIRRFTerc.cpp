// The IRRF totals of a company's payments to third parties or to other
// companies, by payment month and DARF code, with their due dates.
#include <map>
#include <utility>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Painel.h"
#include "platform/ui/TipoMensagem.h"
#include "recordsdesk/taxdebits/irrf/nMoxDPGerarDebitoIRRF.h"
#include "wagebase/shared-rules/ValorMinimoRecolhimento.h"
#include "wagebase/shared-rules/VencimentoImposto.h"

using namespace pl;

const ParamItemDef TnMoxDPGerarDebitoIRRFTerc::Form[] = {
    {.Alias = "pCodigoEmpresa", .Dicionario = "CODIGOEMPRESA"},
    {.Alias = "pCodigoEstab", .Dicionario = "CODIGOESTAB"},
    {.Alias = "pFiltroData",
     .Caption = "Filtrar",
     .CtrlType = ntcComboBox,
     .CtrlNameValues = "Competência=1;Data Pagamento=2",
     .Value = "1"},
    {.Alias = "pDataInicial", .Caption = "Data Inicial", .Dicionario = "DICDATA"},
    {.Alias = "pDataFinal", .Caption = "Data Final", .Dicionario = "DICDATA"},
    {.Alias = "pTipo", .Caption = "Tipo", .CtrlType = ntcComboBox,
     .CtrlNameValues = "Terceiros=1;Outras Empresas=2", .Value = "1"},
};

std::span<const ParamItemDef> TnMoxDPGerarDebitoIRRFTerc::FormParams() const { return Form; }

std::string TnMoxDPGerarDebitoIRRFTerc::GetChaveOrigemCtr() {
  return FTipo == 2 ? "MOX-IRRF(OUTEMP)" : "MOX-IRRF(TERC)";
}

std::unique_ptr<TnClientDataSet> TnMoxDPGerarDebitoIRRFTerc::Pagamentos() const {
  // Competence: the payments of the month of pDataInicial; else those paid
  // (their competence when no date was recorded) in the range.
  const bool porCompet = FFiltrarData == 1;
  const std::string pagamento = FTipo == 2 ? "COALESCE(P.DATAPGTO, P.COMPET)" : "COALESCE(T.DATAPGTO, T.COMPET)";
  const std::string condicao = porCompet ? std::string(" AND ") + (FTipo == 2 ? "P" : "T") + ".COMPET = :pDataInicial"
                                         : " AND " + pagamento + " BETWEEN :pDataInicial AND :pDataFinal";
  const Variant valores =
      porCompet ? VarArrayOf({GetCodigoEmpresa(), Variant::FromDate(GetDataInicial())})
                : VarArrayOf({GetCodigoEmpresa(), Variant::FromDate(GetDataInicial()), Variant::FromDate(GetDataFinal())});
  if (FTipo == 2)
    return ExecutarSQL(
        "SELECT P.CODIGOOUTEMP AS CODIGO, OE.NOMEOUTEMP AS NOME, " + pagamento +
            " AS DATAPGTO, P.CODIGOIMPOSTOIRRF, P.VARIACAOIMPOSTOIRRF,"
            " CAST(P.IRRETIDO AS NUMERIC(18,2)) AS IRRF, CAST(COALESCE(P.BASEIRRF, 0) AS NUMERIC(18,2)) AS BASE"
            " FROM OUTRAEMPPGTO P LEFT JOIN OUTRAEMPRESA OE ON OE.CODIGOOUTEMP = P.CODIGOOUTEMP"
            " WHERE P.CODIGOEMPRESA = :pCodigoEmpresa AND P.IRRETIDO > 0" +
            condicao + " ORDER BY 3, 1, P.CODIGOESTAB, P.SEQ",
        valores);
  return ExecutarSQL(
      "SELECT T.CODIGOTERC AS CODIGO, TC.NOMETERC AS NOME, " + pagamento +
          " AS DATAPGTO, T.CODIGOIMPOSTOIRRF, T.VARIACAOIMPOSTOIRRF,"
          " CAST(SUM(CASE WHEN S.CODIGOSERVICO = 9051 THEN S.VALOR ELSE 0 END) AS NUMERIC(18,2)) AS IRRF,"
          " CAST(SUM(CASE WHEN S.CODIGOSERVICO = 9067 THEN S.VALOR ELSE 0 END) AS NUMERIC(18,2)) AS BASE"
          " FROM TERCEIROPGTO T"
          " JOIN TERCEIROPGTOSERVICO S ON S.CODIGOEMPRESA = T.CODIGOEMPRESA AND S.CODIGOTERC = T.CODIGOTERC"
          " AND S.COMPET = T.COMPET AND S.SEQ = T.SEQ"
          " LEFT JOIN TERCEIRO TC ON TC.CODIGOTERC = T.CODIGOTERC"
          " WHERE T.CODIGOEMPRESA = :pCodigoEmpresa AND S.CODIGOSERVICO IN (9051, 9067)" +
          condicao +
          " GROUP BY T.CODIGOTERC, TC.NOMETERC, T.COMPET, T.SEQ, " + pagamento +
          ", T.CODIGOIMPOSTOIRRF, T.VARIACAOIMPOSTOIRRF"
          " HAVING SUM(CASE WHEN S.CODIGOSERVICO = 9051 THEN S.VALOR ELSE 0 END) > 0 ORDER BY 3, 1, T.COMPET, T.SEQ",
      valores);
}

void TnMoxDPGerarDebitoIRRFTerc::AntesGeracao() {
  const TnpqParamItem* tipo = npqDovodOroza ? npqDovodOroza->ParamUnCheck("pTipo") : nullptr;
  FTipo = tipo ? StrToIntDef(Trim(tipo->GetAsString()), 1) : 1;
  TnMoxDPGerarDebitoIRRF::AntesGeracao();
  // One debit per company, its establishment the run's, under the origin key.
  FFormaGeracaoDarf = 1;
  FTipoGeracao = 3;
  FGerado = "Todos";
  FDarfAcumular.clear();
  // The payment months of the run (the base read the payroll's).
  cdsData->EmptyDataSet();
  auto pagamentos = Pagamentos();
  for (pagamentos->First(); !pagamentos->Eof(); pagamentos->Next()) {
    const auto [inicio, fim] = PeriodoPagamentoIRRF(pagamentos->FieldByName("DATAPGTO")->AsDateTime(), GetDataInicial());
    SetDataPgtoInicial(inicio);
    SetDataPgtoFinal(fim);
    if (!cdsData->FindKey({Variant::FromDate(inicio), Variant::FromDate(fim)})) {
      cdsData->Append();
      cdsData->FieldByName("DataPgtoInicial")->SetAsDateTime(inicio);
      cdsData->FieldByName("DataPgtoFinal")->SetAsDateTime(fim);
      cdsData->Post();
    }
  }
}

void TnMoxDPGerarDebitoIRRFTerc::CarregarDados() {
  TnMoxDPGerarDebitoIRRF::CarregarDados();
  FValorMinimoRecolhimento = PegarValorMinimoRecolhimento(GetDataInicial());
  FSemCodigo = 0;
  const int empresa = GetCodigoEmpresa();
  const int estab = GetCodigoEstab();
  auto feriado = ExecutarSQL("SELECT CODIGOTABFERIADO FROM ESTAB WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = :S",
                             VarArrayOf({empresa, estab}));
  const int tabela = feriado->IsEmpty() || feriado->Fields(0)->IsNull() ? 0 : feriado->Fields(0)->AsInteger();
  const char* quem = FTipo == 2 ? "outra empresa" : "terceiro";
  TnClientDataSet& t = *cdsTotal;
  t.SetIndexFieldNames("CODIGOEMPRESA;DATAINICIAL;CODIGOIMPOSTO;VARIACAOIMPOSTO");
  int proximoId = 0;
  auto cur = Pagamentos();
  for (cur->First(); !cur->Eof(); cur->Next()) {
    const TDateTime pagamento = DateOf(cur->FieldByName("DATAPGTO")->AsDateTime());
    const int imposto = cur->FieldByName("CODIGOIMPOSTOIRRF")->IsNull() ? 0 : cur->FieldByName("CODIGOIMPOSTOIRRF")->AsInteger();
    const int variacao =
        cur->FieldByName("VARIACAOIMPOSTOIRRF")->IsNull() ? 0 : cur->FieldByName("VARIACAOIMPOSTOIRRF")->AsInteger();
    // A payment without its DARF code cannot be told apart: named and left out.
    if (imposto <= 0) {
      ++FSemCodigo;
      MsgTree(ntMsgErro,
              "IRRF de " + cur->FieldByName("NOME")->AsString() + " (" + quem + " " +
                  cur->FieldByName("CODIGO")->AsString() + ", pagamento " + FormatDateTime("dd/mm/yyyy", pagamento) +
                  ") sem código de recolhimento: informe o código do imposto (DARF) do IRRF no pagamento. "
                  "Débito não gerado.",
              GetEmpItem());
      continue;
    }
    const auto [inicio, fim] = PeriodoTotalIRRF(pagamento);
    const Variant di = Variant::FromDate(inicio);
    if (!t.FindKey({empresa, di, imposto, variacao})) {
      t.Append();
      t.FieldByName("Valor")->SetAsFloat(0);
      t.FieldByName("BaseCalculo")->SetAsFloat(0);
      t.FieldByName("IdTotal")->SetAsInteger(++proximoId);
      t.FieldByName("Observ")->SetAsString(FTipo == 2 ? "IRRF Outras Empresas" : "IRRF Terceiros");
    } else {
      t.Edit();
    }
    t.FieldByName("CodigoEmpresa")->SetAsInteger(empresa);
    t.FieldByName("CodigoEstab")->SetAsInteger(estab);
    t.FieldByName("DataInicial")->SetAsDateTime(inicio);
    t.FieldByName("DataFinal")->SetAsDateTime(fim);
    const double valor = RoundValor(t.FieldByName("Valor")->AsFloat() + cur->FieldByName("IRRF")->AsFloat(), 2);
    t.FieldByName("Valor")->SetAsFloat(valor);
    t.FieldByName("BaseCalculo")
        ->SetAsFloat(RoundValor(t.FieldByName("BaseCalculo")->AsFloat() + cur->FieldByName("BASE")->AsFloat(), 2));
    t.FieldByName("FormaDebito")->SetAsInteger(valor >= FValorMinimoRecolhimento ? 0 : 1);
    t.FieldByName("CodigoImposto")->SetAsInteger(imposto);
    t.FieldByName("VariacaoImposto")->SetAsInteger(variacao);
    t.Post();
    // Due on the tax's day of the month after the payment month, a banking day.
    FVencimentos[{empresa, estab, imposto, variacao, inicio}] =
        VencimentoLegalImposto(DiaVencimentoImposto(imposto, variacao), inicio, false, tabela);
  }
}

PL_REGISTER_CLASS(TnMoxDPGerarDebitoIRRFTerc);
