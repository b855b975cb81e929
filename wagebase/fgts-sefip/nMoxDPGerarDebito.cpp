/*
 * Runs a debit generation as a fixed sequence: read the parameters, load, validate, clear,
 * generate in memory, save, account. The parameters land in fields that the later steps share, and
 * the debit and the undue credits wait in two in-memory datasets until they are saved. Saving
 * clears the stored records and writes the new ones inside one transaction.
 */
#include "wagebase/fgts-sefip/nMoxDPGerarDebito.h"

#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/repo/DMClientDataSet.h"
#include "platform/screens/Painel.h"
#include "wagebase/shared-rules/VencimentoImposto.h"

using namespace pl;

TnMoxDPGerarDebito::TnMoxDPGerarDebito() = default;
TnMoxDPGerarDebito::~TnMoxDPGerarDebito() = default;

void TnMoxDPGerarDebito::DataModuleCreate() {
  TnDMDovodOroza::DataModuleCreate();
  // The debit dataset gets no columns here, while the credit one is defined and opened at once;
  // LimparGeracao therefore tests whether each is open.
  cdsDebito = std::make_unique<TnClientDataSet>("cdsDebito");
  cdsCreditoIndev = std::make_unique<TnClientDataSet>("cdsCreditoIndev");
  TnClientDataSet& c = *cdsCreditoIndev;
  c.AddField("CodigoEmpresa", ftInteger);
  c.AddField("ChaveCreditoIndev", ftInteger);
  c.AddField("CodigoEstab", ftInteger);
  c.AddField("DataLctoCtr", ftDate);
  c.AddField("DataFinal", ftDate);
  c.AddField("CodigoImposto", ftInteger);
  c.AddField("VariacaoImposto", ftInteger);
  c.AddField("ValorCredito", ftFMTBcd);
  c.AddField("ChaveOrigem", ftString, 20);
  c.CreateDataSet();
}

// The order carries the rules: validation needs the fields filled by AntesGeracao and stops the
// run by exception before anything is cleared or saved. DepoisGeracao and Contabilizar run after
// the commit, so a failure there does not undo the saved debit.
void TnMoxDPGerarDebito::Executar() {
  TnDMDovodOroza::Executar();
  AntesGeracao();
  CarregarDados();
  ValidarGeracao();
  LimparGeracao();
  ExecutarGeracao();
  GravarGeracao();
  DepoisGeracao();
  Contabilizar();
}

void TnMoxDPGerarDebito::AntesGeracao() {
  // ParamUnCheck may return null for a parameter the form lacks. That reads as empty text, and so
  // as 0 in the numeric reader, the same as a blank one.
  auto texto = [&](const char* alias) {
    const TnpqParamItem* item = npqDovodOroza->ParamUnCheck(alias);
    return item ? Trim(item->GetAsString()) : std::string();
  };
  auto inteiro = [&](const char* alias) { return StrToIntDef(texto(alias), 0); };
  auto data = [&](const char* alias) {
    const TnpqParamItem* item = npqDovodOroza->ParamUnCheck(alias);
    // DateOf drops the time of day; 0 stands for a missing date.
    return item ? DateOf(item->GetAsDate()) : TDateTime(0);
  };
  FCodigoEmpresa = inteiro("pCodigoEmpresa");
  FCodigoEstab = inteiro("pCodigoEstab");
  FCodigoImposto = inteiro("pCodigoImposto");
  FVariacaoImposto = inteiro("pVariacaoImposto");
  FDataIni = data("pDataInicial");
  FDataFim = data("pDataFinal");
}

void TnMoxDPGerarDebito::ValidarGeracao() {
  // The period is checked by its final date; the initial one takes no part here.
  ValidarPerido(FCodigoEmpresa, FCodigoEstab, FDataFim);
  ValidarCTR();
}

void TnMoxDPGerarDebito::LimparGeracao() {
  // Only the rows go; the columns stay for the next generation.
  if (cdsDebito->Active()) cdsDebito->EmptyDataSet();
  if (cdsCreditoIndev->Active()) cdsCreditoIndev->EmptyDataSet();
}

void TnMoxDPGerarDebito::ExecutarGeracao() {
  PrepararSQLDebito();
  // Zeroed on each run, because CarregarPagoDebito may be skipped or return early and would
  // otherwise leave the amounts of the run before.
  FValorPagoDebito = 0;
  FBasePagoDebito = 0;
  if (FControlarPagoDebito) CarregarPagoDebito();
  GerarDebito();
}

void TnMoxDPGerarDebito::CarregarPagoDebito() {
  if (FSQLPagoDebito.empty()) return;
  // The statement has to take these five values: company, establishment, start, end and origin
  // key.
  auto pago = ExecutarSQL(FSQLPagoDebito, VarArrayOf({FCodigoEmpresa, FCodigoEstab, Variant::FromDate(FDataIni),
                                                      Variant::FromDate(FDataFim), GetChaveOrigemCtr()}));
  if (pago->IsEmpty()) return;
  // Only the first row counts, with the paid value in its first column. The base is optional: a
  // statement with a single column gives base 0.
  FValorPagoDebito = pago->Fields(0)->AsFloat();
  FBasePagoDebito = pago->FieldCount() > 1 ? pago->Fields(1)->AsFloat() : 0;
}

void TnMoxDPGerarDebito::GravarGeracao() {
  // Clearing and writing share the transaction, so an exception between them skips the commit and
  // the old records are not lost without their replacements. Clearing has to come first, or it
  // could remove what was just written.
  TTransacao transacao;
  LimparDebito();
  LimparCreditoIndev();
  GravarDebito();
  GravarCreditoIndev();
  GravarOutros();
  transacao.Commit();
}

void TnMoxDPGerarDebito::LimparDebito() { ExcluirDebito(); }

void TnMoxDPGerarDebito::AddFiltroOcorrenciaVask(const TFiltroBaixaAutomatica& filtro,
                                                 const std::string& complemento) {
  FControleBaixas.AddFiltroBaixa(filtro, complemento);
}

void TnMoxDPGerarDebito::ExecutarInsertDebito() { sqlInsertDebito->Execute(); }

TDateTime TnMoxDPGerarDebito::VerificarDataVencimento(TDateTime dataVencimento, TDateTime dataFinal,
                                                      int codigoImposto, int variacaoImposto, int codigoTabFeriado,
                                                      int) {
  // A zero date means there is no due date; it is returned as it is and not moved to another day.
  if (dataVencimento == 0) return 0;
  return VerificarVencimentoImposto(dataVencimento, dataFinal, codigoImposto, variacaoImposto, codigoTabFeriado, 0);
}
