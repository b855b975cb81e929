/*
 * Keeps the option rules as plain state, with no panel involved. SetValor parses the item's text
 * into a bit mask and sets one tick per node; Valor writes the ticks back as text, so the two form
 * a round trip. Clicks end in RegraClique, which settles conflicts silently, while changes go to
 * RegraMudanca, which corrects the ticks and then throws.
 */
#include "staffdesk/tax-recalculation/RecalculoImpostosOpcoes.h"

#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"

namespace staffdesk {

// A row's position is the index used by the rule arrays and by marcado_, while Valor is the bit.
// The two do not rise together: node 4 holds 128 and node 5 holds 16. Moving a row would shift the
// rules onto another option.
const std::array<TnNoRecalcImp, kNosRecalcImp> kNosOpcoesRecalcImp = {{
    {"Recalcular Acumuladores(Eventos Internos)", 1},
    {"Recalcular Base Impostos", 2},
    {"Recalcular Outras Tabelas", 4},
    {"Recalcular Plano de Saúde", 8},
    {"Recalcular Pensão Judicial", 128},
    {"Recalcular INSS Desoneração", 16},
    {"Recalcular Base IRRF Outros Contratos", 32},
    {"Recalcular Base/Refer Evento", 64},
}};

const char* const kMsgRecalcImpSoAdministrador =
    "Este processo é permitido para usuários do grupo Administrador, para utilização durante o período de "
    "conversão ou migração dos dados de outros sistema.\r\nSomente a opção: Recalcular INSS Desoneração está "
    "disponível para os usuários de outros grupos.";
const char* const kMsgRecalcImpSemDireitoReferencia = "Usuário não tem permissão para executar esta opção!";

std::string OpcoesRecalcImpNameValues() {
  std::string r;
  for (const auto& n : kNosOpcoesRecalcImp) r += std::string(n.Caption) + "=" + std::to_string(n.Valor) + ";";
  return r;
}

namespace {

// Node of a value or caption; -1 when none.
int NoDe(std::string_view parte) {
  for (int i = 0; i < kNosRecalcImp; ++i) {
    const auto& n = kNosOpcoesRecalcImp[i];
    if (pl::SameText(parte, n.Caption) || pl::SameText(parte, std::to_string(n.Valor))) return i;
  }
  return -1;
}

}  // namespace

// Values and captions may be mixed and empty pieces are skipped, so a trailing ";" does no harm.
// The OR counts a repeated option once: "2;128;2" gives 130. An unknown piece throws.
int PegarOpcaoRecalcImp(std::string_view texto) {
  int mascara = 0;
  for (const std::string& p : pl::StrToStrArray(texto, ";")) {
    const std::string parte = pl::Trim(p);
    if (parte.empty()) continue;
    const int no = NoDe(parte);
    if (no < 0) throw pl::Exception("Opção de recálculo inválida: \"" + parte + "\".");
    mascara |= kNosOpcoesRecalcImp[no].Valor;
  }
  return mascara;
}

std::string TnArvoreOpcoesRecalcImp::Valor() const {
  std::string r;
  for (int i = 0; i < kNosRecalcImp; ++i)
    if (marcado_[i]) r += (r.empty() ? "" : ";") + std::to_string(kNosOpcoesRecalcImp[i].Valor);
  return r;
}

// Parsing comes first, so a text that throws leaves the ticks as they were.
void TnArvoreOpcoesRecalcImp::SetValor(std::string_view texto) {
  const int m = PegarOpcaoRecalcImp(texto);
  for (int i = 0; i < kNosRecalcImp; ++i) marcado_[i] = (m & kNosOpcoesRecalcImp[i].Valor) != 0;
}

int TnArvoreOpcoesRecalcImp::Mascara() const { return PegarOpcaoRecalcImp(Valor()); }

void TnArvoreOpcoesRecalcImp::Configurar(bool administrador) {
  for (int i = 0; i < kNosRecalcImp; ++i) {
    if (!regras_.SoAdministrador[i]) continue;
    if (!administrador) marcado_[i] = false;
    habilitado_[i] = administrador;
  }
}

void TnArvoreOpcoesRecalcImp::Clicar(int no) {
  if (!habilitado_.at(no)) return;
  marcado_[no] = !marcado_[no];
  RegraClique();
}

// The general group wins, then NoDesoneracao, then NoIrrfOutrosContratos. With the default rules,
// clicking node 5 while "2" is ticked gives "2;16" for a moment and ends as "2".
void TnArvoreOpcoesRecalcImp::RegraClique() {
  bool geral = false;
  for (int i = 0; i < kNosRecalcImp; ++i) geral = geral || (regras_.Geral[i] && marcado_[i]);
  auto desmarcarGeral = [&] {
    for (int i = 0; i < kNosRecalcImp; ++i)
      if (regras_.Geral[i]) marcado_[i] = false;
  };
  if (geral) {
    marcado_[regras_.NoDesoneracao] = false;
    marcado_[regras_.NoIrrfOutrosContratos] = false;
  } else if (marcado_[regras_.NoDesoneracao]) {
    desmarcarGeral();
    marcado_[regras_.NoIrrfOutrosContratos] = false;
  } else if (marcado_[regras_.NoIrrfOutrosContratos]) {
    desmarcarGeral();
  }
}

// Ticks are corrected before each throw, so the caller can store the result: by default a
// non-administrator's "128;16" is left as "16".
void TnArvoreOpcoesRecalcImp::RegraMudanca(bool administrador, bool direitoReferencia) {
  bool algumAdm = false;
  for (int i = 0; i < kNosRecalcImp; ++i) algumAdm = algumAdm || (regras_.SoAdministrador[i] && marcado_[i]);
  if (algumAdm && !administrador) {
    for (int i = 0; i < kNosRecalcImp; ++i)
      if (regras_.SoAdministrador[i]) marcado_[i] = false;
    throw pl::Exception(kMsgRecalcImpSoAdministrador);
  }
  // Comes before the reference check: where node 7 is in the general group, node 6 removes it here
  // and that check raises nothing.
  if (regras_.IrrfOutrosVenceNaMudanca && marcado_[regras_.NoIrrfOutrosContratos])
    for (int i = 0; i < kNosRecalcImp; ++i)
      if (regras_.Geral[i]) marcado_[i] = false;
  if (marcado_[regras_.NoReferencia] && !direitoReferencia) {
    marcado_[regras_.NoReferencia] = false;
    throw pl::Exception(kMsgRecalcImpSemDireitoReferencia);
  }
}

// With node 7 ticked, type 1 enables the first two items and type 3 all of them; unticked, type 4
// still enables none.
TnCorrecaoRecalcImp RegraCorrecaoRecalcImp(bool referenciaMarcada, int tipoCorrecao) {
  TnCorrecaoRecalcImp r;
  r.TipoCorrecaoHabilitado = referenciaMarcada;
  r.EventosHabilitado = referenciaMarcada;
  r.AlterarExistenteHabilitado = referenciaMarcada && (tipoCorrecao == 3 || tipoCorrecao == 4);
  return r;
}

}  // namespace staffdesk
