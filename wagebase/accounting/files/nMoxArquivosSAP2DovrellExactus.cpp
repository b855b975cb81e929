/*
 * Writes three accounting layouts: SAP2, separated by semicolons, and the fixed-width Dovrell and
 * Exactus. SAP2 joins sub-entries two by two, so a line may be filled in a later pass than the one
 * that brought its first side; FPendente holds the sides and FGerar tells whether a line waits.
 * Its chart of accounts, loaded before the run, decides where the cost centre goes. Dovrell nests
 * its entries under a header record that carries the company code typed by the user. Exactus
 * writes plain entries with a running number and no sub-entries.
 */
#include "wagebase/accounting/files/nMoxArquivosSAP2DovrellExactus.h"

#include <cmath>

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

// Returns the classification text of each account of one company. An account that appears twice
// keeps the first row read, since emplace does not replace.
std::map<std::int64_t, std::string> LerPlanoEspecDoBanco(int codigoEmpresa) {
  std::map<std::int64_t, std::string> plano;
  pl::TTransacaoRO t;
  auto c = pl::ExecutarSQL(
      "SELECT CONTACTB, CLASSIFCONTA FROM PLANOESPEC WHERE CODIGOEMPRESA = :CODIGOEMPRESA ORDER BY CONTACTB",
      pl::VarArrayOf({codigoEmpresa}));
  for (; !c->Eof(); c->Next())
    plano.emplace(c->FieldByName("CONTACTB")->AsLargeInt(), c->FieldByName("CLASSIFCONTA")->AsString());
  t.Commit();
  return plano;
}

// ---- SAP2 ------------------------------------------------------------------

namespace {
// Splits the document text into company and cost centre: 1000=1602 gives 1000 and 1602, and spaces
// around each part are dropped. Without exactly two parts it throws, but a part that is not a
// number becomes 0.
std::pair<int, int> EmpresaCentroSAP(const std::string& docto) {
  const auto partes = pl::StrToStrArray(docto, "=");
  if (partes.size() != 2)
    throw pl::Exception(
        "Código da Empresa com Centro de Custo deve ser informado no campo Número do Documento. Ex(1000=1602");
  return {pl::StrToIntDef(pl::Trim(partes[0]), 0), pl::StrToIntDef(pl::Trim(partes[1]), 0)};
}

// The order here is the column order of the file, and CriarFieldsLctoCtb chooses type and width by
// these names. PreencherLinha finds fields by name too, so a renamed column must be changed in all
// three places.
const char* const kColunasSAP2[] = {"DataDocumento", "Empresa", "DataLcto", "MesExerc", "TextoCabDocum",
                                    "ContaDebito", "ValorDebito", "NumeroAtribDeb", "TextoItemDebito",
                                    "ContaCredito", "CentroCustoDeb", "OrdemDebito", "ValorCredito",
                                    "NumeroCredito", "TextoItemCredito", "CentroCustoCred", "OrdemCredito"};
}  // namespace

TnMoxArquivoSAP2::TnMoxArquivoSAP2(TContabiliza* ctb, pl::TDateTime dataLcto, int codigoEmpresa,
                                   const std::string& numeroDocto, std::string path)
    : TnGeneratorArqBase(ctb, dataLcto, codigoEmpresa, std::move(path)), FLeitorPlano(LerPlanoEspecDoBanco) {
  // Runs before Inicializar, so a malformed document stops the construction before any set-up.
  std::tie(FCodigoEmpresaSap, FCentroCustoSAP) = EmpresaCentroSAP(numeroDocto);
  Inicializar();
  FDescricao = "Folha de Pagto " + pl::FormatDateTime("mmm/yyyy", FDataLcto);
  // No line waits at the start, so the first sub-entry is kept and not written.
  FGerar = false;
}

void TnMoxArquivoSAP2::ConfigurarGerador(std::unique_ptr<pl::TGeneratorFile>& gerador) {
  TnGeneratorArqBase::ConfigurarGerador(gerador);
  FNomeLeiaute = "SAP2";
  // Uses the company code of the payroll, not the one typed in the document: company 12 in March
  // gives a name starting with 001203.
  gerador->SetFileName(pl::FormatFloat("0000", FCodigoEmpresa) + pl::FormatDateTime("MMYYYY", FDataLcto) + ".mox");
  gerador->SetSeparator(";");
}

// Adds one more record after those of the base, in the same list. Its place at the end matters: it
// writes the line still waiting after the sub-entries have passed.
void TnMoxArquivoSAP2::CriarRecords(pl::TRecord* pai) {
  TnGeneratorArqBase::CriarRecords(pai);
  auto& lista = pai ? pai->GetRecords() : FGeneratorFile->GetRecords();
  FRecordPendente = lista.CreateRecord("LctoGerPendente");
  FRecordPendente->SetOnProcess([this](pl::TFilerFile*, pl::TRecord* rec, bool& skip) {
    // FGerar is still true when the last sub-entry found no partner; otherwise there is nothing to
    // write.
    skip = !FGerar;
    if (!skip) PreencherLinha(rec, FPendente);
  });
}

void TnMoxArquivoSAP2::CriarFieldsLctoCtb(pl::TRecord* rec) {
  for (const char* nome : kColunasSAP2) {
    const std::string_view n(nome);
    if (n == "DataDocumento" || n == "DataLcto") {
      rec->CreateFieldToDate(nome, "YYYYMMDD", 8, true);
    } else if (n == "MesExerc") {
      rec->CreateFieldToDate(nome, "MM", 8, true);
    } else if (n == "TextoCabDocum") {
      rec->CreateFieldToString(nome, 25, '\0', pl::taLeftJustify, true, false);
    } else if (n == "TextoItemDebito" || n == "TextoItemCredito") {
      rec->CreateFieldToString(nome, 50, '\0', pl::taLeftJustify, true, false);
    } else if (n == "NumeroAtribDeb" || n == "NumeroCredito") {
      Recusa(rec->CreateFieldToString(nome, 18, '\0', pl::taLeftJustify, true, false));
    } else {
      // Amounts get 16 positions, orders 12, the company 4, and the remaining numbers, accounts
      // and cost centres, 10.
      const int largura = n == "Empresa" ? 4 : (n == "ValorDebito" || n == "ValorCredito") ? 16
                                               : (n == "OrdemDebito" || n == "OrdemCredito") ? 12 : 10;
      rec->CreateFieldToNumeric(nome, largura, 0, true, "");
    }
  }
}

void TnMoxArquivoSAP2::CriarFieldsLctoGer(pl::TRecord* rec) {
  CriarFieldsLctoCtb(rec);
  // The pending record needs the same named columns, because PreencherLinha fills it as well.
  // FRecordPendente must exist by the time this runs.
  CriarFieldsLctoCtb(FRecordPendente);
}

void TnMoxArquivoSAP2::AntesExecutar() {
  TnGeneratorArqBase::AntesExecutar();
  // Loaded on every run, since EhContaAtivoPassivo reads it for each side; before this, any
  // account counts as neither asset nor liability.
  FPlano = FLeitorPlano(FCodigoEmpresa);
}

// Decides by the first character of the classification: 1.1.01 and 2.3 give true, 3.2 gives false.
// An account missing from the chart or without classification gives false.
bool TnMoxArquivoSAP2::EhContaAtivoPassivo(double conta) const {
  auto it = FPlano.find(static_cast<std::int64_t>(std::llround(conta)));
  if (it == FPlano.end()) return false;
  return !it->second.empty() && (it->second[0] == '1' || it->second[0] == '2');
}

// Fills a whole line from the sides held in linha, so it serves plain entries, paired sub-entries
// and the pending record alike. NumeroAtribDeb and NumeroCredito are not assigned.
void TnMoxArquivoSAP2::PreencherLinha(pl::TRecord* rec, const TLinhaSAP2& linha) {
  auto f = [rec](const char* nome) { return rec->FieldByName(nome); };
  f("DataDocumento")->SetAsDateTime(FDataLcto);
  f("Empresa")->SetAsInteger(FCodigoEmpresaSap);
  f("DataLcto")->SetAsDateTime(FDataLcto);
  f("MesExerc")->SetAsDateTime(FDataLcto);
  f("TextoCabDocum")->SetAsString(FDescricao);
  f("TextoItemDebito")->SetAsString(FDescricao);
  f("TextoItemCredito")->SetAsString(FDescricao);
  // Stands in for an absent side, so its columns are still assigned on a reused record and don't
  // keep the values of the line before.
  const TLadoSAP2 vazio;
  const TLadoSAP2& d = linha.Debito ? *linha.Debito : vazio;
  const TLadoSAP2& c = linha.Credito ? *linha.Credito : vazio;
  f("ContaDebito")->SetAsFloat(d.Conta);
  // In cents, as the column has no decimals: 1234.5 becomes 123450.
  f("ValorDebito")->SetAsFloat(d.Valor * 100);
  f("CentroCustoDeb")->SetAsFloat(d.CentroCusto);
  f("OrdemDebito")->SetAsFloat(d.Ordem);
  f("ContaCredito")->SetAsFloat(c.Conta);
  f("ValorCredito")->SetAsFloat(c.Valor * 100);
  f("CentroCustoCred")->SetAsFloat(c.CentroCusto);
  f("OrdemCredito")->SetAsFloat(c.Ordem);
}

void TnMoxArquivoSAP2::ProcessaRecordLctoCtb(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) {
  TnGeneratorArqBase::ProcessaRecordLctoCtb(sender, rec, skip);
  // An entry with sub-entries is not written itself, because they carry its amounts; writing both
  // would count them twice. The flag is set on every pass, so it does not linger from the previous
  // entry.
  rec->SetGravar(!TemLctoGer());
  if (skip || !rec->Gravar()) return;
  const double cc = FCentroCustoSAP;
  TLinhaSAP2 linha;
  // The cost centre typed in the document goes just with asset and liability accounts. The order,
  // the last value, is 0, since a plain entry has no cost centre of its own to put there.
  linha.Debito = TLadoSAP2{ContaDebito, ValorLctoDeb, EhContaAtivoPassivo(ContaDebito) ? cc : 0, 0};
  linha.Credito = TLadoSAP2{ContaCredito, ValorLctoCre, EhContaAtivoPassivo(ContaCredito) ? cc : 0, 0};
  PreencherLinha(rec, linha);
}

// Management sub-entries are paired in the order they come: the second of a
// pair writes the line. A sub-entry of the side the waiting line already
// holds first writes that line as it stands, and a line still waiting at
// the end is written by the last record, so no sub-entry is lost.
void TnMoxArquivoSAP2::ProcessaRecordLctoGer(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) {
  TnGeneratorArqBase::ProcessaRecordLctoGer(sender, rec, skip);
  if (skip) return;
  const bool debito = NaturLcto == 1;
  const double conta = debito ? ContaDebitoGer : ContaCreditoGer;
  // Stays empty when the account is 0 or less, yet still takes its place in the pairing below.
  TLadoSAP2 lado;
  if (conta > 0) {
    lado.Conta = conta;
    lado.Valor = debito ? ValorLctoDeb : ValorLctoCre;
    // An asset or liability account gets the fixed cost centre from the document; another account
    // gets the sub-entry's own cost centre in the order column. The two are never filled together.
    if (EhContaAtivoPassivo(conta))
      lado.CentroCusto = static_cast<double>(FCentroCustoSAP);
    else
      lado.Ordem = FLctoGer->CodigoCentroCusto;
  }
  // A reference into FPendente: the assignments below change the waiting line itself. It stays
  // valid when FPendente is reset, because the object is overwritten in place.
  auto& mesmoLado = debito ? FPendente.Debito : FPendente.Credito;
  // Example with debit D1, debit D2 and credit C1: D1 waits, D2 writes D1 alone and waits, and C1
  // joins D2 and writes the pair.
  if (FGerar && mesmoLado) {
    PreencherLinha(rec, FPendente);  // the waiting line as it stands
    rec->SetGravar(true);
    // Cleared after the line is filled and before the new side is stored; any other order would
    // lose a side or mix two lines.
    FPendente = TLinhaSAP2{};
    (debito ? FPendente.Debito : FPendente.Credito) = lado;
    FGerar = true;
    return;
  }
  mesmoLado = lado;
  // The first of a pair is kept without being written; the second finds FGerar true and writes
  // both sides.
  rec->SetGravar(FGerar);
  if (FGerar) {
    PreencherLinha(rec, FPendente);
    FPendente = TLinhaSAP2{};
  }
  // Alternates between waiting and free: true after a first side, false once the pair has been
  // written.
  FGerar = !FGerar;
}

// ---- Dovrell ---------------------------------------------------------------

TnMoxArquivoDovrell::TnMoxArquivoDovrell(TContabiliza* ctb, pl::TDateTime dataLcto, std::string path,
                                         const std::string& numeroDocto)
    : TnGeneratorArqBase(ctb, dataLcto, 0, std::move(path)) {
  // Runs before the document is checked, so nothing done in it can use the typed company code.
  Inicializar();
  const std::string t = pl::Trim(numeroDocto);
  if (t.empty()) throw pl::Exception("Código da Empresa deverá ser informado no campo 'Documento.'");
  // After the trim, 7 and 07 both give company 7, while 123 is refused here and 7A by the
  // conversion below.
  if (pl::Length(t) > 2)
    throw pl::Exception("Código da Empresa deverá ser informado no campo 'Documento' com no máximo 2 dígitos.");
  int codigo = 0;
  if (!pl::TryStrToInt(t.substr(0, 2), codigo))
    throw pl::Exception("Código da Empresa deverá ser informado no campo 'Documento' somente com números.");
  // Replaces the company with the typed code, which then goes into the header and into every line.
  FCodigoEmpresa = codigo;
}

void TnMoxArquivoDovrell::ConfigurarGerador(std::unique_ptr<pl::TGeneratorFile>& gerador) {
  TnGeneratorArqBase::ConfigurarGerador(gerador);
  FNomeLeiaute = "Dovrell";
  gerador->SetFileName("Dovrell_" + pl::FormatDateTime("MM_YYYY", FDataLcto) + ".txt");
}

// Builds the header first and hands it to the base as parent, so the entry records are created
// beneath it. The callbacks capture this, so the generator must outlive the records' processing.
void TnMoxArquivoDovrell::CriarRecords(pl::TRecord*) {
  FRecordHeader = FGeneratorFile->GetRecords().CreateRecord("CTB");
  FRecordHeader->SetName("HEADER");
  FRecordHeader->SetOnProcess(
      [this](pl::TFilerFile* s, pl::TRecord* r, bool& skip) { ProcessaRecordHeader(s, r, skip); });
  FRecordHeader->SetOnMoreData([this](pl::TFilerFile* s, pl::TRecord* r, bool& more) { MoreDataHeader(s, r, more); });
  TnGeneratorArqBase::CriarRecords(FRecordHeader);
  CriarFieldsHeader(FRecordHeader);
}

void TnMoxArquivoDovrell::CriarFieldsHeader(pl::TRecord* rec) {
  // ProcessaRecordHeader never assigns this field; the fill character 1 gives the record type. In
  // the entry lines the fill 3 does the same.
  rec->CreateFieldToString("TIPO_REG", 1, '1', pl::taLeftJustify, true, false);
  Recusa(rec->CreateFieldToString("PROGR_ORIGEM", 10, ' ', pl::taLeftJustify, true, false));
  rec->CreateFieldToNumeric("NUMERO_LOTE", 2, 0, true, "");
  rec->CreateFieldToNumeric("EMPRESA_FOLHA", 2, 0, true, "");
  rec->CreateFieldToDate("DATA_PROCESS", "DDMMYYYY", 8, true);
  rec->CreateFieldToNumeric("EMPRESA_INTEG", 2, 0, true, "");
  rec->CreateFieldToString("BRANCOS", 4, ' ', pl::taLeftJustify, true, false);
  rec->CreateFieldToNumeric("DATA_INI_LCTO", 8, 0, true, "");
  rec->CreateFieldToNumeric("DATA_FIN_LCTO", 8, 0, true, "");
  rec->CreateFieldToString("BR1", 227, ' ', pl::taLeftJustify, true, false);
}

// Fills by name and leaves the two date-range fields unassigned, so they keep what an unset
// numeric field gives.
void TnMoxArquivoDovrell::ProcessaRecordHeader(pl::TFilerFile*, pl::TRecord* rec, bool&) {
  rec->FieldByName("PROGR_ORIGEM")->SetAsString("TOVARIS");
  rec->FieldByName("NUMERO_LOTE")->SetAsInteger(97);
  rec->FieldByName("EMPRESA_FOLHA")->SetAsInteger(FCodigoEmpresa);
  rec->FieldByName("DATA_PROCESS")->SetAsDateTime(FDataLcto);
  rec->FieldByName("EMPRESA_INTEG")->SetAsInteger(FCodigoEmpresa);
}

void TnMoxArquivoDovrell::MoreDataHeader(pl::TFilerFile*, pl::TRecord*, bool& moreData) {
  // Asks for more while entries remain: with 3 entries it is true for ixCtb 0 to 2 and false at 3.
  // A null FCtb gives false without being read.
  moreData = FCtb && ixCtb < FCtb->Count();
}

void TnMoxArquivoDovrell::CriarFieldsLctoCtb(pl::TRecord* rec) {
  auto num = [rec](const char* nome, int largura) { rec->CreateFieldToNumeric(nome, largura, 0, true, ""); };
  auto txt = [rec](const char* nome, int largura, char fill) {
    return rec->CreateFieldToString(nome, largura, fill, pl::taLeftJustify, true, false);
  };
  txt("TIPO_REGISTRO", 1, '3');
  num("CODIGO_PARTIDA", 4);
  rec->CreateFieldToDate("DATA_LCTO", "YYYYMMDD", 8, true);
  num("CONTA_DEBITO", 13);
  num("CONTA_CREDITO", 13);
  num("CODIGO_HIST", 3);
  num("VALOR", 13);
  num("CCD", 5);
  num("CCC", 5);
  txt("HISTORICO", 60, ' ');
  txt("BR1", 30, ' ');
  txt("BR2", 30, ' ');
  num("Z", 9);
  num("EMPRESA_ORIGEM", 3);
  num("Z2", 1);
  txt("BR3", 1, ' ');
  Recusa(txt("DOCUM1", 20, ' '));
  txt("SERIE1", 5, ' ');
  txt("DOCUM2", 20, ' ');
  txt("SERIE2", 5, ' ');
  num("SISTEMA_ORIGEM", 2);
  // Like TIPO_MOVIM next to it, this field gets its constant from the fill character, since
  // PreencherLinha does not assign it. Changing the fill changes the file's content.
  txt("S", 1, 'S');
  txt("TIPO_MOVIM", 1, '1');
  num("CNPJ_PART", 15);
  num("NCI", 14);
}

void TnMoxArquivoDovrell::CriarFieldsLctoGer(pl::TRecord* rec) { CriarFieldsLctoCtb(rec); }

// Shared by entries and sub-entries; the callers pass 0 for the account and cost centre of a side
// that has none.
void TnMoxArquivoDovrell::PreencherLinha(pl::TRecord* rec, double contaDeb, double contaCre, double valor, double ccd,
                                         double ccc) {
  auto f = [rec](const char* nome) { return rec->FieldByName(nome); };
  f("DATA_LCTO")->SetAsDateTime(FDataLcto);
  f("CONTA_DEBITO")->SetAsFloat(contaDeb);
  f("CONTA_CREDITO")->SetAsFloat(contaCre);
  f("CODIGO_HIST")->SetAsInteger(FLctoCtb->CodigoHist);
  // Written in cents: 1234.5 becomes 123450.
  f("VALOR")->SetAsFloat(valor * 100);
  f("CCD")->SetAsFloat(ccd);
  f("CCC")->SetAsFloat(ccc);
  f("HISTORICO")->SetAsString(PegarHistoricoCtbCompl());
  f("EMPRESA_ORIGEM")->SetAsInteger(FCodigoEmpresa);
  f("DOCUM1")->SetAsString(pl::FormatDateTime("MM/YYYY", FDataLcto));
  f("SISTEMA_ORIGEM")->SetAsInteger(8);
}

void TnMoxArquivoDovrell::ProcessaRecordLctoCtb(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) {
  TnGeneratorArqBase::ProcessaRecordLctoCtb(sender, rec, skip);
  // Leaves entries that have sub-entries to ProcessaRecordLctoGer, so the same amount is not
  // written twice.
  rec->SetGravar(!TemLctoGer());
  if (skip || !rec->Gravar()) return;
  PreencherLinha(rec, ContaDebito, ContaCredito, FLctoCtb->ValorLcto, 0, 0);
}

void TnMoxArquivoDovrell::ProcessaRecordLctoGer(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) {
  TnGeneratorArqBase::ProcessaRecordLctoGer(sender, rec, skip);
  if (skip) return;
  // A nature of 1 fills the debit account and its cost centre, and -1 the credit ones. With any
  // other value the four are 0, but the amount is still written.
  const bool deb = NaturLcto == 1, cre = NaturLcto == -1;
  PreencherLinha(rec, deb ? ContaDebito : 0, cre ? ContaCredito : 0, FLctoGer->ValorLcto,
                 deb ? FLctoGer->CodigoCentroCusto : 0, cre ? FLctoGer->CodigoCentroCusto : 0);
}

// ---- Exactus ---------------------------------------------------------------

TnMoxArquivoExactus::TnMoxArquivoExactus(TContabiliza* ctb, pl::TDateTime dataLcto, std::string path)
    : TnGeneratorArqBase(ctb, dataLcto, 0, std::move(path)) {
  Inicializar();
  // The running number starts at 0 and is raised before use, so the first entry gets 1.
  FOrdem = 0;
}

void TnMoxArquivoExactus::ConfigurarGerador(std::unique_ptr<pl::TGeneratorFile>& gerador) {
  TnGeneratorArqBase::ConfigurarGerador(gerador);
  FNomeLeiaute = "Exactus";
  gerador->SetFileName("Exactus_" + pl::FormatDateTime("MM_YYYY", FDataLcto) + ".txt");
}

void TnMoxArquivoExactus::CriarFieldsLctoCtb(pl::TRecord* rec) {
  auto num = [rec](const char* nome, int largura) { rec->CreateFieldToNumeric(nome, largura, 0, true, ""); };
  num("DEVEDORA", 7);
  num("CREDORA", 7);
  num("SIMBOLO_HP", 2);
  num("DOCUMENTO", 6);
  num("ORDEM", 5);
  num("LINHA", 1);
  rec->CreateFieldToString("COMPLEMENTO", 29, ' ', pl::taLeftJustify, true, false);
  num("VALOR", 12);
  rec->CreateFieldToDate("DIA_MES_ANO", "DDMMYY", 8, true);
  num("HISTORICO", 3);
  Recusa(rec->CreateFieldToString("ORIGEM", 2, ' ', pl::taLeftJustify, true, false));
  num("TIPO_CLI_FOR", 1);
  num("CNPJ_CPF", 14);
  rec->CreateFieldToString("NOMENCLATURA", 40, ' ', pl::taLeftJustify, true, false);
}

void TnMoxArquivoExactus::ProcessaRecordLctoCtb(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) {
  TnGeneratorArqBase::ProcessaRecordLctoCtb(sender, rec, skip);
  // Raised before the skip test, so a skipped entry also uses up a number: if the second of three
  // is skipped, the lines carry 1 and 3.
  FOrdem += 1;
  if (skip) return;
  auto f = [rec](const char* nome) { return rec->FieldByName(nome); };
  f("DEVEDORA")->SetAsFloat(ContaDebito);
  f("CREDORA")->SetAsFloat(ContaCredito);
  f("ORDEM")->SetAsInteger(FOrdem);
  f("LINHA")->SetAsInteger(0);
  f("COMPLEMENTO")->SetAsString(FLctoCtb->ComplHist);
  // Written in cents, as the field has no decimals.
  f("VALOR")->SetAsFloat(FLctoCtb->ValorLcto * 100);
  f("DIA_MES_ANO")->SetAsDateTime(DataDaLinha());
  f("HISTORICO")->SetAsInteger(FLctoCtb->CodigoHist);
  f("ORIGEM")->SetAsString("FP");
}

void TnMoxArquivoExactus::ProcessaRecordLctoGer(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) {
  TnGeneratorArqBase::ProcessaRecordLctoGer(sender, rec, skip);
  // Overrides the base's decision, so sub-entries never give a line; the entry line carries the
  // full amount.
  skip = true;
}
