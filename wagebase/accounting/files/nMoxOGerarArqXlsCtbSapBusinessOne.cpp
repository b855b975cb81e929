/*
 * Fills a two-sheet workbook through the record tree of TnGeneratorArqBase: the entries are walked
 * by the base class, and the overrides here set the columns by position. Sheet 0 gets its titles
 * and one data row, while the entry records hang under the title record of sheet 1. For the
 * current side of an entry, either ProcessaRecordLctoCtb writes one row or ProcessaRecordLctoGer
 * writes the sub-entry rows, and TemLctoGer decides between them. Both go through PreencherLinha,
 * which looks the account up in a chart cursor passed to the constructor and not owned here.
 */
#include "wagebase/accounting/files/nMoxOGerarArqXlsCtbSapBusinessOne.h"

#include <cmath>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"

// The double is rounded to the nearest whole account before the search. A null cursor also gives
// an empty text, and a successful Locate leaves the caller's cursor on the row found.
std::string PegarClassifContaPlano(pl::TnClientDataSet* cur, double conta) {
  if (!cur || conta <= 0) return {};
  if (!cur->Locate("CONTACTB", pl::Variant(static_cast<long long>(std::llround(conta))))) return {};
  return cur->FieldByName("CLASSIFCONTA")->AsString();
}

namespace {
// Matched by index with the fields of CriarFieldCabecalho, so both lists must keep the same order
// and the length 7 used by the loops.
const char* const kTitulosCabecalho[] = {"Data Lançamento", "Data Vencimento", "Data Documento", "Observações",
                                         "Indicador",       "Projeto",         "Código da Transação"};
// Same order as the columns of CriarFieldLinhas. The titles pass through those columns too:
// "Dimensão 1" takes all 10 positions of its column, so a longer title needs a wider field.
const char* const kTitulosLinhas[] = {"Conta Contábil/ Código PN", "Conta Controle", "Débito",     "Crédito",
                                      "Data de Vencimento",        "Observações",    "Código Filial", "Dimensão 1",
                                      "Dimensão 2",                "Dimensão 3",     "Dimensão 4", "Dimensão 5"};

// Month before year: a date in March 2024 builds "032024". The day plays no part, so two runs
// dated in the same month get the same file name.
std::string NomeArquivoSapBusinessOne(pl::TDateTime data) {
  int ano, mes, dia;
  pl::DecodeDate(data, ano, mes, dia);
  return "SapBusinessOne" + pl::LimparStrToInteger(pl::FormatFloat("00", mes) + std::to_string(ano)) + ".xls";
}

// An empty path stays empty; adding the slash to it would turn a relative location into the root
// folder.
std::string ComBarra(std::string p) {
  if (!p.empty() && p.back() != '/' && p.back() != '\\') p += '/';
  return p;
}
}  // namespace

TnMoxOGerarArqXlsCtbSapBusinessOne::TnMoxOGerarArqXlsCtbSapBusinessOne(TContabiliza* ctb, pl::TDateTime dataLcto,
                                                                       int codigoEmpresa, std::string path,
                                                                       std::string observacoes,
                                                                       pl::TnClientDataSet* curPlanoEspecifico)
    : TnGeneratorArqBase(ctb, dataLcto, codigoEmpresa, ComBarra(std::move(path))),
      FcurPlanoEspecifico(curPlanoEspecifico),
      FDataLancamento(dataLcto),
      FNomeArquivo(NomeArquivoSapBusinessOne(dataLcto)),
      FObservacoes(std::move(observacoes)) {
  // Called from this constructor's body, when the members are already set and virtual calls reach
  // this class's overrides; from the base constructor they would not.
  Inicializar();
}

// Failures derived from std::exception leave as pl::Exception with the prefix in front of the
// original message, so callers can no longer tell them apart by type.
void TnMoxOGerarArqXlsCtbSapBusinessOne::Executar() {
  try {
    TnGeneratorArqBase::Executar();
  } catch (const std::exception& e) {
    throw pl::Exception(std::string("Processo concluído com falha: ") + e.what());
  }
}

// The base configuration runs first so that the settings below prevail. Sheet indexes start at 0:
// the generator begins on sheet 1, "Linhas", and sheet 0 is named later by
// ProcessarRecordCabecalho.
void TnMoxOGerarArqXlsCtbSapBusinessOne::ConfigurarGerador(std::unique_ptr<pl::TGeneratorFile>& gerador) {
  TnGeneratorArqBase::ConfigurarGerador(gerador);
  FNomeLeiaute = "SAP Business One";
  gerador->SetPath(FPath);
  gerador->SetFileName(FNomeArquivo);
  gerador->SetSeparator("");
  gerador->SetOutputKind(pl::okPlanilha);
  gerador->SetTrocarPlanilha(false);
  gerador->SetPlanilhaInicial(1);
  gerador->SetNomePlanilha("Linhas");
}

// The entry records hang under "Linhas", so the walk fills that sheet once.
void TnMoxOGerarArqXlsCtbSapBusinessOne::CriarRecords(pl::TRecord*) {
  auto& top = FGeneratorFile->GetRecords();
  pl::TRecord* cab = top.CreateRecord("Cabeçalho");
  CriarFieldCabecalho(cab);
  cab->SetOnProcess([this](pl::TFilerFile*, pl::TRecord* r, bool&) { ProcessarRecordCabecalho(r); });
  pl::TRecord* dados = cab->GetRecords().CreateRecord("Dados");
  CriarFieldCabecalho(dados);
  dados->SetOnProcess([this](pl::TFilerFile*, pl::TRecord* r, bool& skip) { ProcessarRecordCabecalhoInformacao(r, skip); });
  pl::TRecord* linhas = top.CreateRecord("Linhas");
  CriarFieldLinhas(linhas);
  linhas->SetOnProcess([this](pl::TFilerFile*, pl::TRecord* r, bool&) { ProcessarRecordLinhas(r); });
  // The base class receives `linhas` as the parent in place of this method's own argument, which
  // is ignored. FRecordLctoCtb is renamed only after this call, once the entry records have been
  // built.
  TnGeneratorArqBase::CriarRecords(linhas);
  FRecordLctoCtb->SetName("Dados");
}

void TnMoxOGerarArqXlsCtbSapBusinessOne::CriarFieldCabecalho(pl::TRecord* rec) {
  const std::pair<const char*, int> campos[] = {{"DataLancamento", 15}, {"DataVencimento", 15}, {"DataDocumento", 15},
                                                {"Observacoes", 50},    {"Indicador", 10},      {"Projeto", 10},
                                                {"CodigoDaTransacao", 20}};
  for (auto& [nome, largura] : campos) rec->CreateFieldToString(nome, largura, ' ', pl::taCenter, true, false);
}

// Shared by the title record and both kinds of entry record, which keeps their columns aligned.
// Observacoes is the one column not passed to Recusa; PreencherLinha cuts its text to the same 50
// characters beforehand.
void TnMoxOGerarArqXlsCtbSapBusinessOne::CriarFieldLinhas(pl::TRecord* rec) {
  Recusa(rec->CreateFieldToString("ContaContabil", 30, ' ', pl::taLeftJustify, true, false));
  const std::pair<const char*, int> campos[] = {
      {"ContaControle", 30}, {"Debito", 12},      {"Credito", 12},      {"DataVencimento", 20},
      {"Observacoes", 50},   {"CodigoFilial", 15}, {"DimensaoUm", 10},  {"DimensaoDois", 10},
      {"DimensaoTres", 10},  {"DimensaoQuatro", 10}, {"DimensaoCinco", 10}};
  for (auto& [nome, largura] : campos) {
    pl::TColuna* c = rec->CreateFieldToString(nome, largura, ' ', pl::taCenter, true, false);
    if (std::string_view(nome) != "Observacoes") Recusa(c);
  }
}

void TnMoxOGerarArqXlsCtbSapBusinessOne::CriarFieldsLctoCtb(pl::TRecord* rec) { CriarFieldLinhas(rec); }
void TnMoxOGerarArqXlsCtbSapBusinessOne::CriarFieldsLctoGer(pl::TRecord* rec) { CriarFieldLinhas(rec); }

// Sheet 0 is selected before it is named and before the row is set, so that the name and the
// titles do not land on "Linhas", the sheet the generator starts on.
void TnMoxOGerarArqXlsCtbSapBusinessOne::ProcessarRecordCabecalho(pl::TRecord* rec) {
  FGeneratorFile->SetTrocarPlanilha(true);
  FGeneratorFile->SelecionarPlanilha(0);
  FGeneratorFile->SetNomePlanilha("Cabeçalho");
  FGeneratorFile->SetLinhaPlanilha(0);
  for (int i = 0; i < 7; ++i) rec->GetFields()[i]->SetAsString(kTitulosCabecalho[i]);
}

// The single data row is written whatever `skip` held on entry. Posting, due and document dates
// are all the run's date, and the remarks are cut to the column's 50 characters.
void TnMoxOGerarArqXlsCtbSapBusinessOne::ProcessarRecordCabecalhoInformacao(pl::TRecord* rec, bool& skip) {
  skip = false;
  auto& f = rec->GetFields();
  const std::string data = pl::DateToStr(FDataLancamento);
  f[0]->SetAsString(data);
  f[1]->SetAsString(data);
  f[2]->SetAsString(data);
  f[3]->SetAsString(pl::LeftStr(FObservacoes, 50));
  for (int i = 4; i < 7; ++i) f[i]->SetAsString("");
}

void TnMoxOGerarArqXlsCtbSapBusinessOne::ProcessarRecordLinhas(pl::TRecord* rec) {
  FGeneratorFile->SetTrocarPlanilha(true);
  FGeneratorFile->SelecionarPlanilha(1);
  FGeneratorFile->SetLinhaPlanilha(0);
  for (int i = 0; i < 12; ++i) rec->GetFields()[i]->SetAsString(kTitulosLinhas[i]);
}

// Reads the entry's own account without exchanging sides for a negative value. An account missing
// from the chart gives an empty text, not an error.
std::string TnMoxOGerarArqXlsCtbSapBusinessOne::PegarContaContabil(bool debito) const {
  return PegarClassifContaPlano(FcurPlanoEspecifico,
                                static_cast<double>(debito ? FLctoCtb->ContaDebito : FLctoCtb->ContaCredito));
}

// The rows carry the entry's own accounts and signed values, so a side
// exists when the entry's own account of that side does.
bool TnMoxOGerarArqXlsCtbSapBusinessOne::ContaPropriaExiste(bool debito) const {
  return (debito ? FLctoCtb->ContaDebito : FLctoCtb->ContaCredito) != 0;
}

// The indexes follow the order of CriarFieldLinhas. Callers fill one of the two value texts and
// leave the other empty; the cost centre goes to the first dimension and the other four stay
// blank.
void TnMoxOGerarArqXlsCtbSapBusinessOne::PreencherLinha(pl::TRecord* rec, bool debito, const std::string& valorDeb,
                                                        const std::string& valorCre, const std::string& dimensao) {
  auto& f = rec->GetFields();
  f[0]->SetAsString(PegarContaContabil(debito));
  f[1]->SetAsString(f[0]->AsString());
  f[2]->SetAsString(valorDeb);
  f[3]->SetAsString(valorCre);
  f[4]->SetAsString(pl::DateToStr(FDataLancamento));
  f[5]->SetAsString(pl::LeftStr(FLctoCtb->ComplHist, 50));
  f[6]->SetAsString(std::to_string(FLctoCtb->CodigoEstab));
  f[7]->SetAsString(dimensao);
  for (int i = 8; i < 12; ++i) f[i]->SetAsString("");
}

void TnMoxOGerarArqXlsCtbSapBusinessOne::ProcessaRecordLctoCtb(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) {
  TnGeneratorArqBase::ProcessaRecordLctoCtb(sender, rec, skip);
  // Runs even when the base class asked to skip, and before GetContaAtual is read; keep this
  // order, because the side used below depends on it.
  ControlaPartidaDobradaEmDoisRegistros();
  if (skip) return;
  const bool debito = GetContaAtual() == tcDebito;
  // Complements the test in ProcessaRecordLctoGer. With a debit split over two cost centres and an
  // unsplit credit, this method writes the credit row and the other one the two debit rows, so no
  // amount appears twice.
  rec->SetGravar(ContaPropriaExiste(debito) && !TemLctoGer(GetContaAtual()));
  if (!rec->Gravar()) return;
  const std::string valor = pl::FormatFloat("0.00", FLctoCtb->ValorLcto);
  const double cc = FLctoCtb->CodigoCentroCusto;
  PreencherLinha(rec, debito, debito ? valor : "", debito ? "" : valor, cc > 0 ? pl::FloatToStr(cc) : "");
}

void TnMoxOGerarArqXlsCtbSapBusinessOne::ProcessaRecordLctoGer(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) {
  TnGeneratorArqBase::ProcessaRecordLctoGer(sender, rec, skip);
  const bool debito = GetContaAtual() == tcDebito;
  // A skip from the base class is kept. FLctoGer is tested for null before its TipoConta is read,
  // and a sub-entry of the opposite side waits for that side's turn.
  skip = skip || !(TemLctoGer(GetContaAtual()) && ContaPropriaExiste(debito) && FLctoGer &&
                   FLctoGer->TipoConta == GetContaAtual());
  if (skip) return;
  const std::string valor = pl::FormatFloat("0.00", FLctoGer->ValorLcto);
  PreencherLinha(rec, debito, debito ? valor : "", debito ? "" : valor, pl::FloatToStr(FLctoGer->CodigoCentroCusto));
}
