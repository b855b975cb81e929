#include "wageaudit/audits/accounting/nCtbDPGerarSaldoCtbIndividual.h"

#include <map>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/CatalogoSchema.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "wageaudit/framework/nMoxAuditoriaUtil.h"
#include "wagebase/payroll-records/NaoDisponivel.h"

using namespace pl;

const ParamItemDef TnCtbDPGerarSaldoCtbIndividual::Form[] = {
    {.Alias = "pCodigoEmpresa", .Tipo = TnTipoValor::Texto},
    {.Alias = "pCodigoEstab", .Tipo = TnTipoValor::Texto},
    {.Alias = "pClassifConta", .Tipo = TnTipoValor::Texto},
    {.Alias = "pCodigoMoeda", .Tipo = TnTipoValor::Texto},
    {.Alias = "pCodigoHistCtb", .Tipo = TnTipoValor::Texto},
    {.Alias = "pFiltroOrigemLcto", .Tipo = TnTipoValor::Texto},
    {.Alias = "pTotalizarSintetica", .Tipo = TnTipoValor::Texto},
    {.Alias = "pConsiderarFiltroLctoCtb", .Tipo = TnTipoValor::Texto},
    {.Alias = "pListarContasMovimentoZero", .Tipo = TnTipoValor::Texto},
    {.Alias = "pDataInicial", .Tipo = TnTipoValor::Texto},
    {.Alias = "pDataFinal", .Tipo = TnTipoValor::Texto},
    {.Alias = "pContaCtb", .Tipo = TnTipoValor::Texto},
};

std::span<const ParamItemDef> TnCtbDPGerarSaldoCtbIndividual::FormParams() const { return Form; }

TnCtbDPGerarSaldoCtbIndividual::TnCtbDPGerarSaldoCtbIndividual() = default;
TnCtbDPGerarSaldoCtbIndividual::~TnCtbDPGerarSaldoCtbIndividual() = default;

TnCtbDPGerarSaldoCtbIndividual::TFonteSaldos& TnCtbDPGerarSaldoCtbIndividual::Fonte() {
  static TFonteSaldos fonte = &TnCtbDPGerarSaldoCtbIndividual::SaldosLctoCtb;
  return fonte;
}

namespace {

// The accounting entries table with the columns the balances read; the
// accounting module's tables come with the posting of the payroll.
bool TabelaDeLancamentos() {
  return auditoria::TabelaComColunas("LCTOCTB",
                                     {"CODIGOEMPRESA", "CONTACTBDEB", "CONTACTBCRED", "VALORLCTOCTB", "DATALCTOCTB"});
}

TDateTime DataDoTexto(const std::string& texto, const char* nome) {
  TDateTime d = 0;
  if (!TryStrToDateTime(Trim(texto), d))
    throw Exception("Saldo contábil individual: a data \"" + texto + "\" do parâmetro " + nome + " não é válida.");
  return d;
}

}  // namespace

std::vector<TnCtbDPGerarSaldoCtbIndividual::TSaldo> TnCtbDPGerarSaldoCtbIndividual::SaldosLctoCtb(
    const std::string& empresas, const std::vector<std::int64_t>& contas, TDateTime inicio, TDateTime fim) {
  if (!TabelaDeLancamentos()) NaoDisponivel("TnCtbDPGerarSaldoCtbIndividual.Executar");
  std::vector<TSaldo> r;
  if (contas.empty()) return r;
  std::string lista;
  for (std::int64_t c : contas) lista += (lista.empty() ? "" : ", ") + std::to_string(c);
  // Debits and credits of each account up to the end, those of the range
  // apart; the movement and balance follow the account's class.
  auto cur = ExecutarSQL(
      "SELECT X.CONTACTB, PE.CLASSIFCONTA, "
      "SUM(CASE WHEN X.DATALCTOCTB >= :pInicio THEN X.DEBITO ELSE 0 END) AS DEBITO, "
      "SUM(CASE WHEN X.DATALCTOCTB >= :pInicio THEN X.CREDITO ELSE 0 END) AS CREDITO, "
      "SUM(X.DEBITO) AS DEBITOTOTAL, SUM(X.CREDITO) AS CREDITOTOTAL FROM ("
      "SELECT L.CODIGOEMPRESA, L.CONTACTBDEB AS CONTACTB, L.DATALCTOCTB, L.VALORLCTOCTB AS DEBITO, "
      "CAST(0 AS NUMERIC(18,2)) AS CREDITO FROM LCTOCTB L WHERE L.CONTACTBDEB IS NOT NULL UNION ALL "
      "SELECT L.CODIGOEMPRESA, L.CONTACTBCRED, L.DATALCTOCTB, CAST(0 AS NUMERIC(18,2)), L.VALORLCTOCTB "
      "FROM LCTOCTB L WHERE L.CONTACTBCRED IS NOT NULL) X "
      "LEFT JOIN PLANOESPEC PE ON PE.CODIGOEMPRESA = X.CODIGOEMPRESA AND PE.CONTACTB = X.CONTACTB "
      "WHERE X.DATALCTOCTB <= :pFim AND X.CONTACTB IN (" +
          lista + ")" + FilterInterval("X.CODIGOEMPRESA", empresas, tiNumeric, 0, true, 0) +
          " GROUP BY X.CONTACTB, PE.CLASSIFCONTA ORDER BY 1",
      VarArrayOf({Variant::FromDate(inicio), Variant::FromDate(fim)}));
  for (TnClientDataSet& ds = *cur; !ds.Eof(); ds.Next()) {
    TSaldo s;
    s.ContaCTB = ds.FieldByName("CONTACTB")->AsLargeInt();
    s.ClassifConta = ds.FieldByName("CLASSIFCONTA")->IsNull() ? "" : ds.FieldByName("CLASSIFCONTA")->AsString();
    s.Debito = ds.FieldByName("DEBITO")->AsFloat();
    s.Credito = ds.FieldByName("CREDITO")->AsFloat();
    const double debitoTotal = ds.FieldByName("DEBITOTOTAL")->AsFloat();
    const double creditoTotal = ds.FieldByName("CREDITOTOTAL")->AsFloat();
    const char classe = s.ClassifConta.empty() ? ' ' : s.ClassifConta[0];
    if (classe == '1' || classe == '3' || classe == '5' || classe == '9') {
      s.Movimento = s.Debito - s.Credito;
      s.SaldoAtual = debitoTotal - creditoTotal;
    } else if (classe >= '2' && classe <= '8') {
      s.Movimento = s.Credito - s.Debito;
      s.SaldoAtual = creditoTotal - debitoTotal;
    }
    r.push_back(s);
  }
  return r;
}

void TnCtbDPGerarSaldoCtbIndividual::Executar() {
  TnDMDovodOroza::Executar();
  std::vector<std::int64_t> contas;
  for (const std::string& c : StrToStrArray(Param("pContaCtb"), ";")) {
    const std::string t = Trim(c);
    if (t.empty()) continue;
    std::int64_t conta = 0;
    if (t.find_first_not_of("0123456789") != std::string::npos || !TryStrToInt64(t, conta))
      throw Exception("Saldo contábil individual: a conta \"" + t + "\" não é um número de conta válido.");
    contas.push_back(conta);
  }
  const std::vector<TSaldo> saldos = Fonte()(Trim(Param("pCodigoEmpresa")), contas,
                                             DataDoTexto(Param("pDataInicial"), "pDataInicial"),
                                             DataDoTexto(Param("pDataFinal"), "pDataFinal"));
  FDados = std::make_unique<TnClientDataSet>();
  TnClientDataSet& d = *FDados;
  d.AddField("ContaCTB", ftLargeint);
  d.AddField("ClassifConta", ftString, 30);
  d.AddField("TipoConta", ftString, 1);
  d.AddField("DescrConta", ftString, 60);
  d.AddField("CodigoEstab", ftInteger);
  d.AddField("DataSaldo", ftDate);
  d.AddField("SaldoAnterior", ftFloat);
  d.AddField("Debito", ftFloat);
  d.AddField("Credito", ftFloat);
  d.AddField("Movimento", ftFloat);
  d.AddField("SaldoAtual", ftFloat);
  d.AddField("SemSaldomov", ftString, 1);
  d.AddField("SintFilial", ftString, 1);
  d.AddField("TipoContaCalc", ftString, 1);
  d.AddField("ApelidoConta", ftString, 30);
  d.CreateDataSet();
  for (const TSaldo& s : saldos)
    d.AppendRecord({Variant(static_cast<long long>(s.ContaCTB)), Variant(s.ClassifConta), Variant::Null(),
                    Variant::Null(), Variant::Null(), Variant::FromDate(DataDoTexto(Param("pDataFinal"), "pDataFinal")),
                    Variant(s.SaldoAtual - s.Movimento), Variant(s.Debito), Variant(s.Credito),
                    Variant(s.Movimento), Variant(s.SaldoAtual), Variant::Null(), Variant::Null(), Variant::Null(),
                    Variant::Null()});
  d.First();
}

PL_REGISTER_CLASS(TnCtbDPGerarSaldoCtbIndividual);
