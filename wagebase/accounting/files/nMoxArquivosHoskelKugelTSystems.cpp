/*
 * Writes payroll entries as fixed-width lines for three accounting systems. Each class sets its
 * file name, creates its columns once for both kinds of record, and then fills a line per entry or
 * sub-entry through its own PreencherLinha. The Processa methods first let the rules inherited
 * from TnGeneratorArqBase settle accounts, side and whether a line is due, and only then fill the
 * record. Sub-entry lines still read the parent through FLctoCtb, so the parent must be the
 * current entry when they are processed. Amounts are written without a sign.
 */
#include "wagebase/accounting/files/nMoxArquivosHoskelKugelTSystems.h"

#include <cmath>

#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "wagebase/accounting/files/nMoxArquivosMicrosigaTotvsPrimus.h"

// ---- Hoskel ----------------------------------------------------------------

TnMoxArquivoHoskel::TnMoxArquivoHoskel(TContabiliza* ctb, pl::TDateTime dataLcto, int codigoEmpresa,
                                       std::string path)
    : TnGeneratorArqBase(ctb, dataLcto, codigoEmpresa, std::move(path)) {
  // Called from this constructor's body because virtual calls made while the base constructor runs
  // would not reach the overrides of this class. The other two classes follow the same pattern.
  Inicializar();
}

void TnMoxArquivoHoskel::ConfigurarGerador(std::unique_ptr<pl::TGeneratorFile>& gerador) {
  // The base goes first: gerador is dereferenced just below and must hold an object by then.
  TnGeneratorArqBase::ConfigurarGerador(gerador);
  FNomeLeiaute = "Hoskel";
  gerador->SetFileName("Contab.seq");
}

// The 24 widths add up to 390 characters. PreencherLinha finds the columns by name, so a renamed
// column has to be renamed there too, while the order of creation here fixes the position in the
// line.
void TnMoxArquivoHoskel::CriarFieldsLctoCtb(pl::TRecord* rec) {
  auto num = [rec](const char* nome, int largura) { rec->CreateFieldToNumeric(nome, largura, 0, true, ""); };
  // Returns the column so that it can be passed on to Recusa; the numeric helper above returns
  // nothing because its columns are not passed on.
  auto txt = [rec](const char* nome, int largura) {
    return rec->CreateFieldToString(nome, largura, ' ', pl::taLeftJustify, true, false);
  };
  num("EMPRESA", 5);
  rec->CreateFieldToDate("DATA", "YYYYMMDD", 8, true);
  num("DEBITO", 6);
  num("CREDITO", 6);
  // The amount is a text column filled with zeros on the left. 1234.5 is formatted with two
  // decimals as seven characters, so six zeros complete the 13.
  Recusa(rec->CreateFieldToString("VALOR", 13, '0', pl::taRightJustify, true, false));
  num("COD_HIST", 4);
  txt("HISTORICO", 200);
  Recusa(txt("CENTROCUSTO", 20));
  Recusa(txt("CNPJ", 14));
  Recusa(txt("CLI_FORN", 1));
  Recusa(txt("TPLCTOCNPJ", 1));
  Recusa(txt("NRTITULO", 20));
  num("FLUXOCX", 2);
  num("CONTA", 6);
  Recusa(txt("TPLANCTO", 1));
  Recusa(txt("CODIGOLOTE", 10));
  num("FILIAL", 5);
  Recusa(txt("VENCTOTITULO", 8));
  Recusa(txt("TPREGISTRO", 2));
  num("SUBCONTADEB", 5);
  num("SUBCONTACRE", 5);
  num("SUBCONTA", 5);
  Recusa(txt("NRLCTOERP", 25));
  num("GRUPOLCTO", 18);
}

void TnMoxArquivoHoskel::CriarFieldsLctoGer(pl::TRecord* rec) { CriarFieldsLctoCtb(rec); }

// Shared by entries and sub-entries, which differ only in the amount and the cost centre text.
// Both accounts go on the same line, and history code and text come from the parent entry in
// either case.
void TnMoxArquivoHoskel::PreencherLinha(pl::TRecord* rec, double valor, const std::string& cc) {
  rec->FieldByName("EMPRESA")->SetAsInteger(FCodigoEmpresa);
  rec->FieldByName("DATA")->SetAsDateTime(DataDaLinha());
  rec->FieldByName("DEBITO")->SetAsFloat(ContaDebito);
  rec->FieldByName("CREDITO")->SetAsFloat(ContaCredito);
  rec->FieldByName("VALOR")->SetAsString(FormatarValorPonto("#0.00", std::fabs(valor)));
  rec->FieldByName("COD_HIST")->SetAsInteger(FLctoCtb->CodigoHist);
  rec->FieldByName("HISTORICO")->SetAsString(PegarHistoricoCtbCompl());
  rec->FieldByName("CENTROCUSTO")->SetAsString(cc);
  // These nine blank columns, the six zero ones below and the nine set individually cover all 24
  // columns, so no column is left without a value.
  for (const char* vazio : {"CNPJ", "CLI_FORN", "TPLCTOCNPJ", "NRTITULO", "TPLANCTO", "CODIGOLOTE", "VENCTOTITULO",
                            "TPREGISTRO", "NRLCTOERP"})
    rec->FieldByName(vazio)->SetAsString("");
  for (const char* zero : {"FLUXOCX", "CONTA", "SUBCONTADEB", "SUBCONTACRE", "SUBCONTA", "GRUPOLCTO"})
    rec->FieldByName(zero)->SetAsInteger(0);
  rec->FieldByName("FILIAL")->SetAsInteger(FCodigoEmpresa);
}

void TnMoxArquivoHoskel::ProcessaRecordLctoCtb(pl::TFilerFile*, pl::TRecord* rec, bool& skip) {
  RegraLadoLctoCtb(rec, skip);
  // Two separate refusals: skip drops the record, while Gravar reports whether the rule wants this
  // line written. The record is filled only when both allow it.
  if (skip || !rec->Gravar()) return;
  PreencherLinha(rec, FLctoCtb->ValorLcto, "");
}

void TnMoxArquivoHoskel::ProcessaRecordLctoGer(pl::TFilerFile*, pl::TRecord* rec, bool& skip) {
  RegraLadoLctoGer(rec, skip);
  if (skip) return;
  PreencherLinha(rec, FLctoGer->ValorLcto, TextoInteiro(FLctoGer->CodigoCentroCusto));
}

// ---- Kugel by branch -------------------------------------------------------

TnMoxArquivoKugelFilial::TnMoxArquivoKugelFilial(TContabiliza* ctb, pl::TDateTime dataLcto, int codigoEmpresa,
                                                 std::string path, const std::string& numeroDocto)
    : TnGeneratorArqBase(ctb, dataLcto, codigoEmpresa, std::move(path)),
      FNumeroDocto(pl::Trim(numeroDocto).empty() ? std::string(" ") : numeroDocto),
      FGeraCompHist(pl::UpperCase(FNumeroDocto.substr(0, 1)) == "H") {
  Inicializar();
}

void TnMoxArquivoKugelFilial::ConfigurarGerador(std::unique_ptr<pl::TGeneratorFile>& gerador) {
  TnGeneratorArqBase::ConfigurarGerador(gerador);
  FNomeLeiaute = "Kugel Filial";
  gerador->SetFileName("KUGELFilial_" + pl::FormatDateTime("MM_YYYY", FDataLcto) + ".txt");
}

// The widths add up to 191 characters. PreencherLinha addresses these columns by index, 0 to 13,
// so inserting or moving one here shifts every later index there.
void TnMoxArquivoKugelFilial::CriarFieldsLctoCtb(pl::TRecord* rec) {
  rec->CreateFieldToString("Space1", 1, ' ', pl::taLeftJustify, true, false);
  rec->CreateFieldToNumeric("CODIGOCENTROCUSTO", 4, 0, true, "");
  rec->CreateFieldToNumeric("CONTADEBITO", 11, 0, true, "");
  rec->CreateFieldToDate("DATA", "YYYYMMDD", 8, true);
  rec->CreateFieldToString("Space2", 5, '0', pl::taLeftJustify, true, false);
  Recusa(rec->CreateFieldToString("CODIGOEMPRESA", 6, ' ', pl::taLeftJustify, true, false));
  Recusa(rec->CreateFieldToString("CODIGOESPECIEDOCUMENTO", 3, '\0', pl::taLeftJustify, true, false));
  rec->CreateFieldToNumeric("CODIGODOCUMENTO", 10, 0, true, "");
  Recusa(rec->CreateFieldToString("OPERACAO", 1, '\0', pl::taLeftJustify, true, false));
  Recusa(rec->CreateFieldToString("TIPOCUSTO", 1, ' ', pl::taLeftJustify, true, false));
  Recusa(rec->CreateFieldToString("TRANSACAOCUSTO", 2, ' ', pl::taLeftJustify, true, false));
  rec->CreateFieldToNumeric("VALOR", 15, 0, true, "");
  rec->CreateFieldToString("HISTORICO", 120, ' ', pl::taLeftJustify, true, false);
  rec->CreateFieldToNumeric("CODIGOESTAB", 4, 0, true, "");
}

void TnMoxArquivoKugelFilial::CriarFieldsLctoGer(pl::TRecord* rec) { CriarFieldsLctoCtb(rec); }

void TnMoxArquivoKugelFilial::PreencherLinha(pl::TRecord* rec, bool debito, double valor, double cc) {
  auto& f = rec->GetFields();
  f[1]->SetAsFloat(cc);
  // One account column serves both sides: despite its name, CONTADEBITO receives the credit
  // account on a credit line, and OPERACAO tells which side it is.
  f[2]->SetAsFloat(debito ? ContaDebito : ContaCredito);
  f[3]->SetAsDateTime(DataDaLinha());
  f[5]->SetAsString("      ");
  f[6]->SetAsString("LFP");
  // Four zeros plus year and month give exactly the ten digits of the column: March 2024 becomes
  // 0000202403.
  f[7]->SetAsString("0000" + pl::FormatDateTime("YYYYMM", FDataLcto));
  f[8]->SetAsString(debito ? "D" : "C");
  f[9]->SetAsString("M");
  f[10]->SetAsString("AP");
  // The column has no decimals, so the amount is written in hundredths: 1234.5 becomes 123450.
  f[11]->SetAsFloat(std::fabs(valor) * 100);
  f[12]->SetAsString(FCompl);
  f[13]->SetAsInteger(FLctoCtb->CodigoEstab);
}

void TnMoxArquivoKugelFilial::ProcessaRecordLctoCtb(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) {
  TnGeneratorArqBase::ProcessaRecordLctoCtb(sender, rec, skip);
  const bool negativo = FLctoCtb->ValorLcto < 0;
  // A negative entry is posted the other way round instead of with a minus sign. With debit 100,
  // credit 200 and value -50, the line debits 200, credits 100 and carries 5000.
  ContaDebito = static_cast<double>(negativo ? FLctoCtb->ContaCredito : FLctoCtb->ContaDebito);
  ContaCredito = static_cast<double>(negativo ? FLctoCtb->ContaDebito : FLctoCtb->ContaCredito);
  std::string compl_;
  if (FGeraCompHist)
    compl_ = pl::StringReplace(PegarDescrHistoricoCtb(FLctoCtb->CodigoHist), "[DICTEXTO]", "", pl::rfReplaceAll);
  // A line break inside the history would split the fixed-width line, so each carriage return and
  // line feed pair turns into "||". Accents are removed afterwards, which covers the description
  // and the complement together.
  compl_ += pl::StringReplace(FLctoCtb->ComplHist, "\r\n", "||", pl::rfReplaceAll);
  FCompl = pl::LimparAcentuacao(compl_);
  // Keep this ahead of the lines below: GetContaAtual is read after it, both to decide whether to
  // write and to choose the side.
  ControlaPartidaDobradaEmDoisRegistros();
  // A side that has sub-entries gets no line of its own, since ProcessaRecordLctoGer writes it
  // split by cost centre and a second line would count the amount twice. FCompl is already set at
  // this point, so those sub-entry lines can use it even when the entry itself writes nothing.
  rec->SetGravar(!TemLctoGer(GetContaAtual()) && ContaASerGeradaExiste());
  if (skip || !rec->Gravar()) return;
  PreencherLinha(rec, GetContaAtual() == tcDebito, FLctoCtb->ValorLcto, 0);
}

void TnMoxArquivoKugelFilial::ProcessaRecordLctoGer(pl::TFilerFile*, pl::TRecord* rec, bool& skip) {
  RegraLadoLctoGer(rec, skip);
  if (skip) return;
  // The side comes from NaturLcto here, where 1 means debit and any other value is treated as
  // credit.
  PreencherLinha(rec, NaturLcto == 1, FLctoGer->ValorLcto, FLctoGer->CodigoCentroCusto);
}

// ---- T-Systems -------------------------------------------------------------

TnMoxArquivoTSystems::TnMoxArquivoTSystems(TContabiliza* ctb, pl::TDateTime dataLcto, std::string path)
    : TnGeneratorArqBase(ctb, dataLcto, 0, std::move(path)) {
  Inicializar();
  FSeq = 0;
}

void TnMoxArquivoTSystems::ConfigurarGerador(std::unique_ptr<pl::TGeneratorFile>& gerador) {
  TnGeneratorArqBase::ConfigurarGerador(gerador);
  FNomeLeiaute = "T-Systems";
  gerador->SetFileName("TSystems_" + pl::FormatDateTime("MM_YYYY", FDataLcto) + ".txt");
}

// The widths add up to 269 characters. As in the Kugel layout, PreencherLinha relies on the
// position of each column.
void TnMoxArquivoTSystems::CriarFieldsLctoCtb(pl::TRecord* rec) {
  auto txt = [rec](const char* nome, int largura) {
    return rec->CreateFieldToString(nome, largura, ' ', pl::taLeftJustify, true, false);
  };
  rec->CreateFieldToDate("DATA", "YYYYMMDD", 8, true);
  rec->CreateFieldToNumeric("SEQ", 4, 0, true, "");
  rec->CreateFieldToNumeric("CONTADEBCRED", 10, 0, true, "");
  txt("Space", 5);
  rec->CreateFieldToNumeric("CODIGOCENTROCUSTO", 5, 0, true, "");
  Recusa(txt("CONTRAPARTIDA", 10));
  txt("Space2", 4);
  rec->CreateFieldToNumeric("CCCP", 5, 0, true, "");
  txt("Space3", 1);
  Recusa(txt("DEBITOCREDITO", 1));
  txt("HISTORICO", 200);
  rec->CreateFieldToNumeric("VALOR", 16, 0, true, "");
}

void TnMoxArquivoTSystems::CriarFieldsLctoGer(pl::TRecord* rec) { CriarFieldsLctoCtb(rec); }

// The caller passes the account already matched to the side, because the line has a single account
// column and a D or C letter. The two arguments must agree, as nothing here checks them.
void TnMoxArquivoTSystems::PreencherLinha(pl::TRecord* rec, bool debito, double conta, double valor, double cc) {
  auto& f = rec->GetFields();
  f[0]->SetAsDateTime(DataDaLinha());
  f[1]->SetAsInteger(FLctoCtb->CodigoEstab);
  f[2]->SetAsFloat(conta);
  f[4]->SetAsFloat(cc);
  f[9]->SetAsString(debito ? "D" : "C");
  f[10]->SetAsString(PegarHistoricoCtbCompl());
  f[11]->SetAsFloat(std::fabs(valor) * 100);
}

// The account is the generator's (exchanged for a negative value), so the
// side written and the account agree.
void TnMoxArquivoTSystems::ProcessaRecordLctoCtb(pl::TFilerFile*, pl::TRecord* rec, bool& skip) {
  RegraLadoLctoCtb(rec, skip);
  if (skip || !rec->Gravar()) return;
  const bool debito = GetContaAtual() == tcDebito;
  // Cost centre 0 marks a line for the whole entry; the sub-entry version passes the real code.
  PreencherLinha(rec, debito, debito ? ContaDebito : ContaCredito, FLctoCtb->ValorLcto, 0);
}

void TnMoxArquivoTSystems::ProcessaRecordLctoGer(pl::TFilerFile*, pl::TRecord* rec, bool& skip) {
  RegraLadoLctoGer(rec, skip);
  if (skip) return;
  const bool debito = NaturLcto == 1;
  PreencherLinha(rec, debito, debito ? ContaDebito : ContaCredito, FLctoGer->ValorLcto, FLctoGer->CodigoCentroCusto);
}
