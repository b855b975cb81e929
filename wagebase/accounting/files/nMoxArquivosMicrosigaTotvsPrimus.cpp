/*
 * Writes payroll entries as fixed-width lines that hold the debit and credit accounts side by
 * side. In each layout the field creator sets the order, and the processing methods fill the
 * fields by index after the base's rule or processing has decided whether the pass is skipped.
 * Microsiga and Totvs also write sub-entries, with just the account of the sub-entry's side
 * filled, while Primus writes none. The two Microsiga variants share their fields and processing
 * and differ in the date mask, the entry number and the file name.
 */
#include "wagebase/accounting/files/nMoxArquivosMicrosigaTotvsPrimus.h"

#include <cmath>

#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"

std::string FormatarValorPonto(std::string_view padrao, double valor) {
  // Passes its own separators so that the text does not follow the regional settings of the
  // machine.
  pl::TFormatSettings fs;
  fs.DecimalSeparator = '.';
  fs.ThousandSeparator = ',';
  return pl::FormatFloat(padrao, valor, fs);
}

// ---- Microsiga -------------------------------------------------------------

TnMoxArquivoMicrosiga::TnMoxArquivoMicrosiga(TContabiliza* ctb, pl::TDateTime dataLcto, std::string path,
                                             std::string masckData, int idLcto)
    : TnGeneratorArqBase(ctb, dataLcto, 0, std::move(path)), FMasckData(std::move(masckData)), IdLcto(idLcto) {}

TnMoxArquivoMicrosigaFixo::TnMoxArquivoMicrosigaFixo(TContabiliza* ctb, pl::TDateTime dataLcto, std::string path)
    : TnMoxArquivoMicrosiga(ctb, dataLcto, std::move(path), "YYYYMMDD", 100) {
  // The shared Microsiga constructor leaves this call to the final classes: made there, virtual
  // calls would not reach the ConfigurarGerador of this class.
  Inicializar();
}

void TnMoxArquivoMicrosigaFixo::ConfigurarGerador(std::unique_ptr<pl::TGeneratorFile>& gerador) {
  TnGeneratorArqBase::ConfigurarGerador(gerador);
  FNomeLeiaute = "Microsiga";
  // Both variants use the same layout name, so the prefix MicrosigaFix_ or MicrosigaVl_ is what
  // separates their files for the same month.
  gerador->SetFileName("MicrosigaFix_" + pl::FormatDateTime("MM_YYYY", FDataLcto) + ".txt");
}

TnMoxArquivoMicrosigaVariavel::TnMoxArquivoMicrosigaVariavel(TContabiliza* ctb, pl::TDateTime dataLcto,
                                                             std::string path)
    : TnMoxArquivoMicrosiga(ctb, dataLcto, std::move(path), "DDMMYYYY", 1) {
  Inicializar();
}

void TnMoxArquivoMicrosigaVariavel::ConfigurarGerador(std::unique_ptr<pl::TGeneratorFile>& gerador) {
  TnGeneratorArqBase::ConfigurarGerador(gerador);
  FNomeLeiaute = "Microsiga";
  gerador->SetFileName("MicrosigaVl_" + pl::FormatDateTime("MM_YYYY", FDataLcto) + ".txt");
}

void TnMoxArquivoMicrosiga::CriarFieldsLctoCtb(pl::TRecord* rec) {
  rec->CreateFieldToNumeric("ID", 3, 0, true, "");
  // The three positions are just enough for 100, the larger of the two entry numbers in use.
  rec->CreateFieldToDate("DATA", FMasckData, 8, true);
  // The accounts are text padded on the right with spaces, not numbers padded with zeros.
  Recusa(rec->CreateFieldToString("CONTADEBITO", 20, ' ', pl::taLeftJustify, true, false));
  Recusa(rec->CreateFieldToString("CONTACREDITO", 20, ' ', pl::taLeftJustify, true, false));
  Recusa(rec->CreateFieldToString("VALOR", 15, ' ', pl::taLeftJustify, true, false));
  Recusa(rec->CreateFieldToString("HISTORICO", 3, ' ', pl::taLeftJustify, true, false));
  rec->CreateFieldToString("DESCRHISTORICO", 56, ' ', pl::taLeftJustify, true, false);
  Recusa(rec->CreateFieldToString("CENTROCUSTO", 18, ' ', pl::taLeftJustify, true, false));
  rec->CreateFieldToString("BRANCOS2", 4, ' ', pl::taLeftJustify, true, false);
  Recusa(rec->CreateFieldToString("ITEMCTB", 4, ' ', pl::taLeftJustify, true, false));
}

// Reuses the entry's fields so that the indexes 0 to 9 mean the same in both processing methods.
void TnMoxArquivoMicrosiga::CriarFieldsLctoGer(pl::TRecord* rec) { CriarFieldsLctoCtb(rec); }

void TnMoxArquivoMicrosiga::ProcessaRecordLctoCtb(pl::TFilerFile*, pl::TRecord* rec, bool& skip) {
  // The single-line rule is used here, since one line carries both accounts; Linx uses the
  // per-side rule because it writes each side apart.
  RegraLinhaUnicaLctoCtb(rec, skip);
  if (skip || !rec->Gravar()) return;
  auto& f = rec->GetFields();
  f[0]->SetAsInteger(IdLcto);
  f[1]->SetAsDateTime(DataDaLinha());
  f[2]->SetAsString(TextoInteiro(ContaDebito));
  f[3]->SetAsString(TextoInteiro(ContaCredito));
  // Rounds to two places before going to cents, so fractions of a cent don't reach the integer
  // text: -1234.5 becomes 123450. The sign is lost; the two account fields show the sides.
  f[4]->SetAsString(TextoInteiro(std::fabs(pl::RoundValor(FLctoCtb->ValorLcto, 2)) * 100));
  f[5]->SetAsString(std::to_string(FLctoCtb->CodigoHist));
  f[6]->SetAsString("FOLHA PAGAMENTO MÊS");
  f[7]->SetAsString("0");
  // Index 8, the blank filler, is passed over on purpose of the layout: the local code belongs in
  // ITEMCTB, at 9.
  f[9]->SetAsString(std::to_string(FLctoCtb->CodigoLocalCtb));
}

void TnMoxArquivoMicrosiga::ProcessaRecordLctoGer(pl::TFilerFile*, pl::TRecord* rec, bool& skip) {
  RegraLinhaUnicaLctoGer(rec, skip);
  if (skip) return;
  auto& f = rec->GetFields();
  f[0]->SetAsInteger(IdLcto);
  f[1]->SetAsDateTime(DataDaLinha());
  // A sub-entry has one side. With nature 1 the debit account is written and the credit is 0; with
  // any other nature it is the reverse.
  f[2]->SetAsString(TextoInteiro(NaturLcto == 1 ? ContaDebito : 0));
  f[3]->SetAsString(TextoInteiro(NaturLcto != 1 ? ContaCredito : 0));
  f[4]->SetAsString(TextoInteiro(std::fabs(pl::RoundValor(FLctoGer->ValorLcto, 2)) * 100));
  // The sub-entry takes its history code from the entry it belongs to.
  f[5]->SetAsString(std::to_string(FLctoCtb->CodigoHist));
  f[6]->SetAsString("FOLHA PAGAMENTO MÊS");
  // The cost centre is filled and ITEMCTB is 0, the opposite of a plain entry, which has cost
  // centre 0 and the local code.
  f[7]->SetAsString(TextoInteiro(FLctoGer->CodigoCentroCusto));
  f[9]->SetAsString("0");
}

// ---- Totvs -----------------------------------------------------------------

TnMoxArquivoTotvs::TnMoxArquivoTotvs(TContabiliza* ctb, pl::TDateTime dataLcto, std::string path)
    : TnGeneratorArqBase(ctb, dataLcto, 0, std::move(path)) {
  Inicializar();
}

void TnMoxArquivoTotvs::ConfigurarGerador(std::unique_ptr<pl::TGeneratorFile>& gerador) {
  TnGeneratorArqBase::ConfigurarGerador(gerador);
  FNomeLeiaute = "Totvs";
  gerador->SetFileName("Totvs_" + pl::FormatDateTime("MM_YYYY", FDataLcto) + ".txt");
}

// Positions 6 to 11 are debit and credit pairs of cost centre, branch and business, with the debit
// first. The processing methods rely on this order through their indexes.
void TnMoxArquivoTotvs::CriarFieldsLctoCtb(pl::TRecord* rec) {
  Recusa(rec->CreateFieldToString("ID", 3, '\0', pl::taLeftJustify, true, false));
  rec->CreateFieldToDate("DATA", "DDMMYYYY", 8, true);
  rec->CreateFieldToNumeric("CONTADEBITO", 20, 0, true, "");
  rec->CreateFieldToNumeric("CONTACREDITO", 20, 0, true, "");
  Recusa(rec->CreateFieldToString("VALOR", 14, '\0', pl::taLeftJustify, true, false));
  rec->CreateFieldToString("DESCRHISTORICO", 40, ' ', pl::taLeftJustify, true, false);
  rec->CreateFieldToNumeric("CENTROCUSTODEB", 9, 0, true, "");
  rec->CreateFieldToNumeric("CENTROCUSTOCRE", 9, 0, true, "");
  rec->CreateFieldToNumeric("FILIALDEB", 4, 0, true, "");
  rec->CreateFieldToNumeric("FILIALCRE", 4, 0, true, "");
  rec->CreateFieldToNumeric("NEGOCIODEB", 5, 0, true, "");
  rec->CreateFieldToNumeric("NEGOCIOCRE", 5, 0, true, "");
}

void TnMoxArquivoTotvs::CriarFieldsLctoGer(pl::TRecord* rec) { CriarFieldsLctoCtb(rec); }

void TnMoxArquivoTotvs::ProcessaRecordLctoCtb(pl::TFilerFile*, pl::TRecord* rec, bool& skip) {
  RegraLinhaUnicaLctoCtb(rec, skip);
  if (skip || !rec->Gravar()) return;
  auto& f = rec->GetFields();
  f[0]->SetAsString("001");
  f[1]->SetAsDateTime(DataDaLinha());
  f[2]->SetAsString(TextoInteiro(ContaDebito));
  f[3]->SetAsString(TextoInteiro(ContaCredito));
  // The pattern gives eleven digits, a point and two decimals, exactly the 14 positions of VALOR:
  // 1234.5 becomes 00000001234.50. From twelve integer digits on, the text would be longer than
  // the field.
  f[4]->SetAsString(FormatarValorPonto("00000000000.00", std::fabs(FLctoCtb->ValorLcto)));
  f[5]->SetAsString(PegarHistoricoCtb(FLctoCtb->CodigoHist) + PegarHistoricoCtbCompl());
  f[6]->SetAsInteger(0);
  f[7]->SetAsInteger(0);
  // A side without an account gets branch 0: with debit account 0 and a credit account at branch
  // 3, the pair is 0 and 3.
  f[8]->SetAsInteger(ContaDebito == 0 ? 0 : FLctoCtb->CodigoEstab);
  f[9]->SetAsInteger(ContaCredito == 0 ? 0 : FLctoCtb->CodigoEstab);
  f[10]->SetAsInteger(0);
  f[11]->SetAsInteger(0);
}

void TnMoxArquivoTotvs::ProcessaRecordLctoGer(pl::TFilerFile*, pl::TRecord* rec, bool& skip) {
  RegraLinhaUnicaLctoGer(rec, skip);
  if (skip) return;
  auto& f = rec->GetFields();
  // Tests both natures explicitly, so a value other than 1 or -1 leaves accounts, cost centres and
  // branches at 0 on both sides.
  const bool deb = NaturLcto == 1, cre = NaturLcto == -1;
  f[0]->SetAsString("001");
  f[1]->SetAsDateTime(DataDaLinha());
  f[2]->SetAsFloat(deb ? ContaDebito : 0);
  f[3]->SetAsFloat(cre ? ContaCredito : 0);
  f[4]->SetAsString(FormatarValorPonto("00000000000.00", std::fabs(FLctoGer->ValorLcto)));
  // History and branch come from the parent entry, while amount and cost centre come from the
  // sub-entry.
  f[5]->SetAsString(PegarHistoricoCtb(FLctoCtb->CodigoHist) + PegarHistoricoCtbCompl());
  f[6]->SetAsFloat(deb ? FLctoGer->CodigoCentroCusto : 0);
  f[7]->SetAsFloat(cre ? FLctoGer->CodigoCentroCusto : 0);
  f[8]->SetAsInteger(deb ? FLctoCtb->CodigoEstab : 0);
  f[9]->SetAsInteger(cre ? FLctoCtb->CodigoEstab : 0);
  f[10]->SetAsInteger(0);
  f[11]->SetAsInteger(0);
}

// ---- Primus ----------------------------------------------------------------

TnMoxArquivoPrimus::TnMoxArquivoPrimus(TContabiliza* ctb, pl::TDateTime dataLcto, int codigoEmpresa,
                                       std::string path)
    : TnGeneratorArqBase(ctb, dataLcto, codigoEmpresa, std::move(path)) {
  Inicializar();
}

void TnMoxArquivoPrimus::ConfigurarGerador(std::unique_ptr<pl::TGeneratorFile>& gerador) {
  TnGeneratorArqBase::ConfigurarGerador(gerador);
  FNomeLeiaute = "Primus";
  gerador->SetFileName("Primus_" + pl::FormatDateTime("MM_YYYY", FDataLcto) + ".txt");
}

// Spacers alternate with data, so the data fields have the odd indexes 1 to 15. Most spacers share
// the name Space1 and can't be told apart by name, which is why the processing uses indexes.
void TnMoxArquivoPrimus::CriarFieldsLctoCtb(pl::TRecord* rec) {
  auto espaco = [rec](const char* nome, int largura) {
    rec->CreateFieldToString(nome, largura, ' ', pl::taLeftJustify, true, false);
  };
  espaco("Space1", 8);
  rec->CreateFieldToNumeric("FILIALDEB", 4, 0, true, "");
  espaco("Space2", 20);
  // The mask produces six characters, while the field is created with a width of 8.
  rec->CreateFieldToDate("DATA", "YYMMDD", 8, true);
  espaco("Space1", 35);
  rec->CreateFieldToNumeric("CONTADEBITO", 6, 0, true, "");
  espaco("Space1", 1);
  rec->CreateFieldToNumeric("LOCALCTBDEB", 6, 0, true, "");
  espaco("Space1", 7);
  rec->CreateFieldToNumeric("CONTACREDITO", 6, 0, true, "");
  espaco("Space1", 1);
  rec->CreateFieldToNumeric("LOCALCTBCRE", 6, 0, true, "");
  espaco("Space1", 7);
  rec->CreateFieldToNumeric("CODIGOHIST", 4, 0, true, "");
  espaco("Space1", 1);
  rec->CreateFieldToNumeric("VALOR", 15, 0, true, "");
  espaco("Space1", 6);
}

void TnMoxArquivoPrimus::ProcessaRecordLctoCtb(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) {
  // Goes through the base's own processing instead of the single-line rule used by Microsiga and
  // Totvs.
  TnGeneratorArqBase::ProcessaRecordLctoCtb(sender, rec, skip);
  if (skip || !rec->Gravar()) return;
  auto& f = rec->GetFields();
  f[1]->SetAsInteger(FLctoCtb->CodigoEstab);
  f[3]->SetAsDateTime(DataDaLinha());
  f[5]->SetAsFloat(ContaDebito);
  // The local code accompanies an account that is present: with debit account 0, LOCALCTBDEB is 0
  // even if the entry has a local code.
  f[7]->SetAsFloat(ContaDebito > 0 ? static_cast<double>(FLctoCtb->CodigoLocalCtb) : 0);
  f[9]->SetAsFloat(ContaCredito);
  f[11]->SetAsFloat(ContaCredito > 0 ? static_cast<double>(FLctoCtb->CodigoLocalCtb) : 0);
  f[13]->SetAsInteger(FLctoCtb->CodigoHist);
  // VALOR has no decimals, so the amount is written in cents without a sign: -1234.5 becomes
  // 123450.
  f[15]->SetAsFloat(std::fabs(FLctoCtb->ValorLcto) * 100);
}

// The sub-entry record has no fields: its passes give no (empty) line.
void TnMoxArquivoPrimus::ProcessaRecordLctoGer(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) {
  TnGeneratorArqBase::ProcessaRecordLctoGer(sender, rec, skip);
  // Set after the base call, so it prevails over whatever the base decided.
  skip = true;
}
