#include "wagecore/run-and-flow/nMoxLeituraGruposProvisao.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string_view>

#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"

namespace {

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

}  // namespace

TnLeituraGruposProvisao::TnLeituraGruposProvisao(const TmoxOCalculo& calculo) : FCalculo(calculo) {
  tlsAtiva = this;
}

TnLeituraGruposProvisao::~TnLeituraGruposProvisao() {
  if (tlsAtiva == this) tlsAtiva = nullptr;
}

TnLeituraGruposProvisao* TnLeituraGruposProvisao::Ativa(const TmoxOCalculo& calculo) {
  return tlsAtiva != nullptr && &tlsAtiva->FCalculo == &calculo ? tlsAtiva : nullptr;
}

void TnLeituraGruposProvisao::DefinirGrupo(int idGrupo, int idRun, std::set<std::pair<int, int>> contratos) {
  FIdGrupo = idGrupo;
  FIdRun = idRun;
  FContratos = std::move(contratos);
}

bool TnLeituraGruposProvisao::CursorDoRun(const std::string& nomeCursor) {
  static const std::set<std::string> kCursores = {
      "Funcionario",    "FuncEscala",    "EscalaReducao", "FuncSalario",      "FuncSalarioValidacao",
      "FuncCargo",      "FuncLocal",     "FuncAdicional", "FuncSelecao",      "DireitoFerias",
      "SindicatoAssiduidade", "Afastamento", "AfastTempoServ", "PeriodoAquis", "HistCalculo",
      "FuncPerCalculo", "FuncCom13NaCompetRescicao", "CalculoEventoFalta", "CalculoEventoFaltaAnt",
      "ReciboFeriasDiasDescon"};
  return kCursores.count(nomeCursor) != 0;
}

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
    r.append(texto, desde, p - desde).append(run);
    desde = fim;
    ++trocados;
  }
  if (trocados == 0) return {};
  r.append(texto, desde, std::string::npos);
  return r;
}

std::unique_ptr<pl::TnClientDataSet> TnLeituraGruposProvisao::Abrir(const std::string& texto,
                                                                     const std::string& nomeCursor,
                                                                     const std::vector<pl::Variant>& valores,
                                                                     const TAbrir& abrir) {
  if (FIdGrupo == 0 || !CursorDoRun(nomeCursor)) return abrir(texto);
  // The group's id given as a value is the group's own reading.
  for (const pl::Variant& v : valores)
    if (v.IsNumeric() && v == pl::Variant(FIdGrupo)) return abrir(texto);
  const std::string textoRun = TextoDoRun(texto, FIdGrupo, FIdRun);
  if (textoRun.empty()) return abrir(texto);
  std::vector<TLeitura>& leituras = FLeituras[textoRun];
  auto it = std::find_if(leituras.begin(), leituras.end(), [&](const TLeitura& l) { return l.valores == valores; });
  if (it == leituras.end()) {
    leituras.push_back(Ler(abrir(textoRun)));
    leituras.back().valores = valores;
    it = std::prev(leituras.end());
  }
  // A text whose rows do not name their contract is read by each group.
  if (!it->linhas) return abrir(texto);
  const TLeitura& leitura = *it;
  pl::TnClientDataSet& run = *leitura.linhas;
  auto grupo = std::make_unique<pl::TnClientDataSet>(run.Name());
  for (const pl::TFieldDef& def : run.FieldDefs()) grupo->AddField(def.Name, def.DataType, def.Size, def.Required);
  grupo->CreateDataSet();
  grupo->SetnLogChanges(false);
  std::vector<pl::Variant> linha(static_cast<size_t>(run.FieldCount()));
  size_t i = 0;
  for (run.First(); !run.Eof(); run.Next(), ++i) {
    if (FContratos.count(leitura.contratos[i]) == 0) continue;
    for (int f = 0; f < run.FieldCount(); ++f) linha[static_cast<size_t>(f)] = run.Fields(f)->AsVariant();
    grupo->AppendRecord(linha);
  }
  // As the group's own reading leaves it: its order, index and change log.
  grupo->SetnLogChanges(leitura.registrarAlteracoes);
  if (!leitura.indice.empty()) grupo->SetIndexFieldNames(leitura.indice);
  grupo->First();
  return grupo;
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
    if (empresa->IsNull() || contrato->IsNull()) return TLeitura{};
    leitura.contratos.emplace_back(empresa->AsInteger(), contrato->AsInteger());
  }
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

std::vector<pl::Variant> ValoresDaLeitura(const pl::Variant& valores) {
  if (valores.IsArray()) return valores.AsArray();
  if (valores.IsEmpty()) return {};
  return {valores};
}

std::vector<pl::Variant> ValoresDaLeitura(const pl::TParams* params) {
  std::vector<pl::Variant> r;
  if (params == nullptr) return r;
  for (int i = 0; i < params->Count(); ++i) {
    r.emplace_back((*params)[i].Name());
    r.push_back((*params)[i].Value());
  }
  return r;
}
