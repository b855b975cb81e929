#include "platform/screens/Substitutos.h"

#include <array>
#include <mutex>
#include <utility>

#include "platform/core/StrUtils.h"

namespace pl {

TnDMGravadorExterno::TnDMGravadorExterno(std::string nomeClasse) : nome_(std::move(nomeClasse)) {
  npqDovodOroza->SetCriarItensSobDemanda(true);
}

void TnDMGravadorExterno::Configurar() { TnDMDovodOroza::Configurar(); }

void TnDMGravadorExterno::Executar() {
  TnDMDovodOroza::Executar();
  TnNoMsg no = MsgTree(ntMsgAviso, "Recurso externo " + nome_ +
                                       " não disponível nesta plataforma; a chamada foi registrada sem execução");
  npqDovodOroza->ForEach([&](TnpqParamItem& item) {
    if (!item.IsNull()) MsgTree(ntMsgInformacao, item.Alias + " = " + item.GetAsString(), no);
  });
  SetMsgTreeExibir(true);
  executada_ = true;
}

namespace {

// Each registered name needs a factory of its own (a factory takes no
// argument), so the names sit in slots with one factory per slot.
constexpr std::size_t kSlots = 256;

struct Slots {
  std::mutex m;
  std::array<std::string, kSlots> nomes;
  std::array<int, kSlots> usos{};
};

Slots& TabelaSlots() {
  static Slots s;
  return s;
}

template <std::size_t N>
TPersistentObj* FabricaSlot() {
  std::string nome;
  {
    Slots& s = TabelaSlots();
    std::lock_guard<std::mutex> l(s.m);
    nome = s.nomes[N];
  }
  return new TnDMGravadorExterno(nome);
}

template <std::size_t... I>
constexpr std::array<TnFabricaClasse, kSlots> Fabricas(std::index_sequence<I...>) {
  return {&FabricaSlot<I>...};
}

const std::array<TnFabricaClasse, kSlots> kFabricas = Fabricas(std::make_index_sequence<kSlots>());

}  // namespace

std::uint64_t RegistrarSubstituto(std::string_view nomeClasse, const void* endereco) {
  const std::string nome = Trim(nomeClasse);
  if (nome.empty() || ClasseRegistrada(nome)) return 0;
  Slots& s = TabelaSlots();
  std::size_t slot = kSlots;
  {
    std::lock_guard<std::mutex> l(s.m);
    for (std::size_t i = 0; i < kSlots; ++i)
      if (s.usos[i] > 0 && SameText(s.nomes[i], nome)) {
        slot = i;
        break;
      }
    if (slot == kSlots)
      for (std::size_t i = 0; i < kSlots; ++i)
        if (s.usos[i] == 0) {
          slot = i;
          s.nomes[i] = nome;
          break;
        }
    if (slot == kSlots) throw Exception("Recursos externos demais declarados (limite " + std::to_string(kSlots) + ").");
    ++s.usos[slot];
  }
  TnClassInfo info;
  info.Nome = nome;
  info.Fabrica = kFabricas[slot];
  info.Modulo = ModuloDoEndereco(endereco);
  return nRegisterClass(std::move(info));
}

// --- desktop features ---------------------------------------------------------------------

void RecursoIndisponivel(std::string_view recurso) { throw ERecursoIndisponivel(recurso); }

}  // namespace pl
