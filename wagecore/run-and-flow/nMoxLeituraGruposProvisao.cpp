/*
 * Lets the groups of one calculation run share readings: a statement is read once for the whole
 * run, kept in memory, and each group gets a copy of its own rows. AbrirNoGrupo looks for the
 * thread's active reader and hands the statement to Abrir, which swaps the group's id for the
 * run's and then filters by contract or through linked steps. Whenever a condition for sharing
 * does not hold, the statement runs unchanged through the caller's `abrir`. DefinirGrupo comes
 * before the groups' readings, since with no group set Abrir passes everything through. Kept
 * readings outlive a change of group, and that is where the saving comes from.
 */
#include "wagecore/run-and-flow/nMoxLeituraGruposProvisao.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <iterator>
#include <string_view>

#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"

namespace {

// The reader in force on this thread, not owned: the constructor sets it and the destructor clears
// it. A calculation on another thread does not see it and reads directly.
thread_local TnLeituraGruposProvisao* tlsAtiva = nullptr;

bool Digito(char ch) { return std::isdigit(static_cast<unsigned char>(ch)) != 0; }

// Whether `texto` ends, before `fim`, with IDCALCULO and an equal sign
// (spaces allowed around it), case ignored.
bool ComparaIdCalculo(const std::string& texto, size_t fim) {
  size_t i = fim;
  while (i > 0 && texto[i - 1] == ' ') --i;
  if (i == 0 || texto[i - 1] != '=') return false;
  --i;
  while (i > 0 && texto[i - 1] == ' ') --i;
  static constexpr std::string_view kColuna = "IDCALCULO";
  if (i < kColuna.size()) return false;
  for (size_t k = 0; k < kColuna.size(); ++k)
    if (std::toupper(static_cast<unsigned char>(texto[i - kColuna.size() + k])) != kColuna[k]) return false;
  return true;
}

// The fields of `ds` named in `lista` ("A;B"), or none when one is missing.
std::vector<const pl::TField*> Campos(const pl::TnClientDataSet& ds, const std::string& lista) {
  std::vector<const pl::TField*> r;
  size_t desde = 0;
  for (;;) {
    const size_t fim = lista.find(';', desde);
    const pl::TField* f = ds.FindField(lista.substr(desde, fim == std::string::npos ? std::string::npos : fim - desde));
    if (f == nullptr) return {};
    r.push_back(f);
    if (fim == std::string::npos) return r;
    desde = fim + 1;
  }
}

// The current row's values of `campos`, as one key (a null equal to a null,
// as grouping takes them).
std::string Chave(const std::vector<const pl::TField*>& campos) {
  // The mark after each value keeps the fields apart: "1" with "23" and "12" with "3" would
  // otherwise give the same key. A null has its own mark, so it does not equal an empty text.
  std::string r;
  for (const pl::TField* f : campos) {
    if (f->IsNull())
      r += '\x1e';
    else
      r += pl::VarToStr(f->AsVariant());
    r += '\x1f';
  }
  return r;
}

// An empty dataset of the fields of `run`.
std::unique_ptr<pl::TnClientDataSet> CopiaVazia(pl::TnClientDataSet& run) {
  auto copia = std::make_unique<pl::TnClientDataSet>(run.Name());
  for (const pl::TFieldDef& def : run.FieldDefs()) copia->AddField(def.Name, def.DataType, def.Size, def.Required);
  copia->CreateDataSet();
  // Off while rows are copied in, so that they are not logged as changes; Concluir puts back the
  // setting of the original reading.
  copia->SetnLogChanges(false);
  return copia;
}

// `linha` is the caller's buffer, reused from row to row.
void CopiarLinha(pl::TnClientDataSet& run, pl::TnClientDataSet& copia, std::vector<pl::Variant>& linha) {
  linha.resize(static_cast<size_t>(run.FieldCount()));
  for (int f = 0; f < run.FieldCount(); ++f) linha[static_cast<size_t>(f)] = run.Fields(f)->AsVariant();
  copia.AppendRecord(linha);
}

// The copy left as the statement's own reading leaves it: its index and change log.
std::unique_ptr<pl::TnClientDataSet> Concluir(std::unique_ptr<pl::TnClientDataSet> copia, const std::string& indice,
                                              bool registrarAlteracoes) {
  copia->SetnLogChanges(registrarAlteracoes);
  if (!indice.empty()) copia->SetIndexFieldNames(indice);
  copia->First();
  return copia;
}

// The rows of `run`, in its order, that `manter` keeps (asked on each row
// with its position).
std::unique_ptr<pl::TnClientDataSet> Copiar(pl::TnClientDataSet& run, const std::function<bool(size_t)>& manter,
                                            const std::string& indice, bool registrarAlteracoes) {
  auto copia = CopiaVazia(run);
  std::vector<pl::Variant> linha;
  size_t i = 0;
  for (run.First(); !run.Eof(); run.Next(), ++i)
    if (manter(i)) CopiarLinha(run, *copia, linha);
  return Concluir(std::move(copia), indice, registrarAlteracoes);
}

}  // namespace

TnLeituraGruposProvisao::TnLeituraGruposProvisao(const TmoxOCalculo& calculo) : FCalculo(calculo) {
  // The last reader built on the thread takes the place of any earlier one.
  tlsAtiva = this;
}

TnLeituraGruposProvisao::~TnLeituraGruposProvisao() {
  // Only a reader still in force clears the pointer, so destroying an older one leaves its
  // successor active.
  if (tlsAtiva == this) tlsAtiva = nullptr;
}

TnLeituraGruposProvisao* TnLeituraGruposProvisao::Ativa(const TmoxOCalculo& calculo) {
  // Compares addresses: the reader serves the very calculation object it was built for, not
  // another with equal contents.
  return tlsAtiva != nullptr && &tlsAtiva->FCalculo == &calculo ? tlsAtiva : nullptr;
}

// The kept readings are not cleared here. They are keyed by the text with the run's id, so the
// next group of the same run finds them and another run's texts do not match.
void TnLeituraGruposProvisao::DefinirGrupo(int idGrupo, int idRun, std::set<std::pair<int, int>> contratos) {
  FIdGrupo = idGrupo;
  FIdRun = idRun;
  FContratos = std::move(contratos);
}

// Cursors whose rows can be shared out by contract once the whole run is read.
bool TnLeituraGruposProvisao::CursorDoRun(const std::string& nomeCursor) {
  static const std::set<std::string> kCursores = {
      "Funcionario",    "FuncEscala",    "EscalaReducao", "FuncSalario",      "FuncSalarioValidacao",
      "FuncCargo",      "FuncLocal",     "FuncAdicional", "FuncSelecao",      "DireitoFerias",
      "SindicatoAssiduidade", "Afastamento", "AfastTempoServ", "PeriodoAquis", "HistCalculo",
      "FuncPerCalculo", "FuncCom13NaCompetRescicao", "CalculoEventoFalta", "CalculoEventoFaltaAnt",
      "ReciboFeriasDiasDescon", "PeriodoAquisQuitadoAfastamento", "Dependente"};
  return kCursores.count(nomeCursor) != 0;
}

// Cursors for which the run's reading only answers whether there are rows at all; their rows are
// not shared out.
bool TnLeituraGruposProvisao::CursorContidoNoRun(const std::string& nomeCursor) {
  static const std::set<std::string> kCursores = {"MultVinculoINSSDecimoTerceiroSalIntegral",
                                                  "curImpCalcChaveDebGPS", "FeriasEventoParcelado",
                                                  "FeriasEvento"};
  return kCursores.count(nomeCursor) != 0;
}

// With group 12 and run 7, "IDCALCULO = 12 AND X = 112" becomes "IDCALCULO = 7 AND X = 112": the
// 12 inside 112 has a digit beside it and stays. "X = 12" gives an empty result, as does a text
// without the group's id, and callers take empty as not shareable.
std::string TnLeituraGruposProvisao::TextoDoRun(const std::string& texto, int idGrupo, int idRun) {
  if (idGrupo == 0 || idRun == 0) return {};
  const std::string grupo = std::to_string(idGrupo), run = std::to_string(idRun);
  std::string r;
  r.reserve(texto.size());
  size_t desde = 0;
  int trocados = 0;
  for (size_t p = texto.find(grupo); p != std::string::npos; p = texto.find(grupo, p + grupo.size())) {
    const size_t fim = p + grupo.size();
    // The literal alone: no digit on either side.
    if ((p > 0 && Digito(texto[p - 1])) || (fim < texto.size() && Digito(texto[fim]))) continue;
    // Anywhere else than compared with IDCALCULO the group's id is not
    // known for what it is: the group reads its own rows.
    if (!ComparaIdCalculo(texto, p)) return {};
    // Copies what lies between the previous replacement and this one, skipped matches included,
    // then the run's id.
    r.append(texto, desde, p - desde).append(run);
    desde = fim;
    ++trocados;
  }
  if (trocados == 0) return {};
  r.append(texto, desde, std::string::npos);
  return r;
}

// Links registered by Vincular are looked up by the exact text and come before the cursor's name.
// After them the name decides between an emptiness test and a split by contract.
std::unique_ptr<pl::TnClientDataSet> TnLeituraGruposProvisao::Abrir(const std::string& texto,
                                                                     const std::string& nomeCursor,
                                                                     const std::vector<pl::Variant>& valores,
                                                                     const TAbrir& abrir) {
  if (FIdGrupo == 0) return abrir(texto);
  if (auto v = FVinculos.find(texto); v != FVinculos.end()) {
    // The steps are read without values: a cursor read with some reads its own rows.
    if (valores.empty())
      if (auto ds = PorVinculo(texto, valores, v->second, abrir)) return ds;
    return abrir(texto);
  }
  const bool contido = CursorContidoNoRun(nomeCursor);
  if (!contido && !CursorDoRun(nomeCursor)) return abrir(texto);
  // The group's id given as a value is the group's own reading.
  for (const pl::Variant& v : valores)
    if (v.IsNumeric() && v == pl::Variant(FIdGrupo)) return abrir(texto);
  const std::string textoRun = TextoDoRun(texto, FIdGrupo, FIdRun);
  if (textoRun.empty()) return abrir(texto);
  // An empty run means an empty group, so the group's own reading is spared; otherwise a null
  // result sends it to read its rows.
  if (contido) {
    if (auto vazio = VazioDoRun(textoRun, valores, abrir)) return vazio;
    return abrir(texto);
  }
  const TLeitura& leitura = LeituraDoRun(textoRun, valores, true, abrir);
  // A text whose rows do not name their contract is read by each group.
  if (!leitura.linhas) return abrir(texto);
  return DoGrupo(leitura);
}

// Registering the same text again replaces its link. The key is the text as Abrir receives it,
// with the group's id still in it.
void TnLeituraGruposProvisao::Vincular(const std::string& texto, const std::string& campos,
                                       std::vector<TPasso> passos) {
  FVinculos[texto] = TVinculo{campos, std::move(passos)};
}

// No id is swapped here: the same text and values give the same rows to every caller, each in a
// copy of its own that it may move through or change.
std::unique_ptr<pl::TnClientDataSet> TnLeituraGruposProvisao::AbrirMesmasLinhas(const std::string& texto,
                                                                                const std::vector<pl::Variant>& valores,
                                                                                const TAbrir& abrir) {
  TLeitura& leitura = LeituraDoRun(texto, valores, false, abrir);
  return Copiar(*leitura.linhas, [](size_t) { return true; }, leitura.indice, leitura.registrarAlteracoes);
}

// The reference returned points into a vector, and adding another reading of the same text may
// move its elements, so it must not be kept across such a call.
TnLeituraGruposProvisao::TLeitura& TnLeituraGruposProvisao::LeituraDoRun(const std::string& textoRun,
                                                                         const std::vector<pl::Variant>& valores,
                                                                         bool porContrato, const TAbrir& abrir) {
  std::vector<TLeitura>& leituras = FLeituras[textoRun];
  // `porContrato` is part of the match because only a reading made by Ler carries the contract of
  // each row.
  auto it = std::find_if(leituras.begin(), leituras.end(),
                         [&](const TLeitura& l) { return l.porContrato == porContrato && l.valores == valores; });
  if (it != leituras.end()) return *it;
  std::unique_ptr<pl::TnClientDataSet> ds = abrir(textoRun);
  if (porContrato) {
    // A reading that Ler could not split is kept too, without rows, so later groups learn that at
    // once instead of running the statement again.
    leituras.push_back(Ler(std::move(ds)));
  } else {
    TLeitura leitura;
    // The rows in the order the statement gave them.
    leitura.indice = ds->GetIndexFieldNames();
    leitura.registrarAlteracoes = ds->LogChanges();
    ds->SetIndexFieldNames("");
    leitura.linhas = std::move(ds);
    leituras.push_back(std::move(leitura));
  }
  leituras.back().valores = valores;
  leituras.back().porContrato = porContrato;
  return leituras.back();
}

std::unique_ptr<pl::TnClientDataSet> TnLeituraGruposProvisao::VazioDoRun(const std::string& textoRun,
                                                                          const std::vector<pl::Variant>& valores,
                                                                          const TAbrir& abrir) {
  TLeitura& leitura = LeituraDoRun(textoRun, valores, false, abrir);
  // Rows of the run are not kept (the groups read their own): a reading
  // with rows is found empty only once it has let them go.
  if (!leitura.comLinhas && !leitura.linhas->IsEmpty()) {
    leitura.linhas = CopiaVazia(*leitura.linhas);
    leitura.comLinhas = true;
  }
  if (leitura.comLinhas) return nullptr;
  return Concluir(CopiaVazia(*leitura.linhas), leitura.indice, leitura.registrarAlteracoes);
}

std::unique_ptr<pl::TnClientDataSet> TnLeituraGruposProvisao::DoGrupo(const TLeitura& leitura) const {
  // The positions of the group's contracts' rows, in the statement's order.
  std::vector<int> posicoes;
  for (const std::pair<int, int>& contrato : FContratos)
    if (auto it = leitura.linhasDoContrato.find(contrato); it != leitura.linhasDoContrato.end())
      posicoes.insert(posicoes.end(), it->second.begin(), it->second.end());
  // FContratos runs in contract order, not row order: contract 5 with rows 0 and 3 and contract 9
  // with row 1 give 0, 3, 1, sorted here to 0, 1, 3.
  std::sort(posicoes.begin(), posicoes.end());
  pl::TnClientDataSet& run = *leitura.linhas;
  auto copia = CopiaVazia(run);
  std::vector<pl::Variant> linha;
  for (int posicao : posicoes) {
    // Record numbers start at 1 and positions at 0. They agree because the kept dataset has no
    // index, which would reorder its rows.
    run.SetRecNo(posicao + 1);
    CopiarLinha(run, *copia, linha);
  }
  return Concluir(std::move(copia), leitura.indice, leitura.registrarAlteracoes);
}

// Follows the keys from the group's contracts to the wanted rows. If the first step gives key 70
// for a contract of the group, the second keeps its rows whose `de` is 70 and collects their
// `para`, say 900, and the statement's rows with 900 in `campos` are returned. Each step's `para`
// must list its fields in the order of the next `de`, or of `campos` after the last step, as keys
// are compared as text. Null means the link cannot be followed.
std::unique_ptr<pl::TnClientDataSet> TnLeituraGruposProvisao::PorVinculo(const std::string& texto,
                                                                          const std::vector<pl::Variant>& valores,
                                                                          const TVinculo& vinculo,
                                                                          const TAbrir& abrir) {
  const std::string textoRun = TextoDoRun(texto, FIdGrupo, FIdRun);
  if (textoRun.empty() || vinculo.passos.empty()) return nullptr;
  std::set<std::string> chaves;
  for (size_t p = 0; p < vinculo.passos.size(); ++p) {
    const TPasso& passo = vinculo.passos[p];
    const std::string passoRun = TextoDoRun(passo.texto, FIdGrupo, FIdRun);
    if (passoRun.empty()) return nullptr;
    // Only the first step is read by contract; later ones need not have the contract's columns,
    // since they are reached through keys.
    const TLeitura& leitura = LeituraDoRun(passoRun, {}, p == 0, abrir);
    if (!leitura.linhas) return nullptr;
    pl::TnClientDataSet& ds = *leitura.linhas;
    const auto para = Campos(ds, passo.para);
    const auto de = p == 0 ? std::vector<const pl::TField*>{} : Campos(ds, passo.de);
    if (para.empty() || (p > 0 && de.empty())) return nullptr;
    std::set<std::string> seguintes;
    size_t i = 0;
    for (ds.First(); !ds.Eof(); ds.Next(), ++i) {
      // `contratos` runs parallel to the rows, so `i` must advance with every row, kept or not.
      const bool doGrupo = p == 0 ? FContratos.count(leitura.contratos[i]) != 0 : chaves.count(Chave(de)) != 0;
      if (doGrupo) seguintes.insert(Chave(para));
    }
    chaves = std::move(seguintes);
  }
  TLeitura& leitura = LeituraDoRun(textoRun, valores, false, abrir);
  const auto campos = Campos(*leitura.linhas, vinculo.campos);
  if (campos.empty()) return nullptr;
  return Copiar(
      *leitura.linhas, [&](size_t) { return chaves.count(Chave(campos)) != 0; }, leitura.indice,
      leitura.registrarAlteracoes);
}

TnLeituraGruposProvisao::TLeitura TnLeituraGruposProvisao::Ler(std::unique_ptr<pl::TnClientDataSet> ds) {
  TLeitura leitura;
  const pl::TField* empresa = ds->FindField("CODIGOEMPRESA");
  const pl::TField* contrato = ds->FindField("CODIGOFUNCCONTR");
  if (empresa == nullptr || contrato == nullptr) return leitura;
  // The rows in the order the statement gave them.
  leitura.indice = ds->GetIndexFieldNames();
  leitura.registrarAlteracoes = ds->LogChanges();
  ds->SetIndexFieldNames("");
  leitura.contratos.reserve(static_cast<size_t>(ds->RecordCount()));
  for (ds->First(); !ds->Eof(); ds->Next()) {
    // A row without a contract could be given to no group, so one such row discards the whole
    // reading and each group reads for itself.
    if (empresa->IsNull() || contrato->IsNull()) return TLeitura{};
    leitura.contratos.emplace_back(empresa->AsInteger(), contrato->AsInteger());
    // The position is the row's place counted from 0: the third row read is stored as 2.
    leitura.linhasDoContrato[leitura.contratos.back()].push_back(static_cast<int>(leitura.contratos.size() - 1));
  }
  // Rows are handed over only at the end, so a reading with `linhas` set has a contract for every
  // row.
  leitura.linhas = std::move(ds);
  return leitura;
}

std::unique_ptr<pl::TnClientDataSet> AbrirNoGrupo(const TmoxOCalculo& calculo, const std::string& texto,
                                                  const std::string& nomeCursor,
                                                  const std::vector<pl::Variant>& valores,
                                                  const TnLeituraGruposProvisao::TAbrir& abrir) {
  if (TnLeituraGruposProvisao* leitura = TnLeituraGruposProvisao::Ativa(calculo))
    return leitura->Abrir(texto, nomeCursor, valores, abrir);
  return abrir(texto);
}

// An array gives its elements, an empty variant no values, and anything else a list of one.
std::vector<pl::Variant> ValoresDaLeitura(const pl::Variant& valores) {
  if (valores.IsArray()) return valores.AsArray();
  if (valores.IsEmpty()) return {};
  return {valores};
}

// Names go in beside the values, so equal values under different names do not share a reading: A =
// 5 gives the two entries "A" and 5.
std::vector<pl::Variant> ValoresDaLeitura(const pl::TParams* params) {
  std::vector<pl::Variant> r;
  if (params == nullptr) return r;
  for (int i = 0; i < params->Count(); ++i) {
    r.emplace_back((*params)[i].Name());
    r.push_back((*params)[i].Value());
  }
  return r;
}
