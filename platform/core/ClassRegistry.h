#pragma once
// Class registry: classes created by name (screens, data modules, calculation
// procedures), the menu action each screen class hands to the host, and the
// instances created through CriarDM. Names ignore letter case.
//
// A unit registers its class once per load of its module:
//   PL_REGISTER_CLASS(TnMoxDPLancSalario)
// The registrar's destructor (module unload or process end) removes the class
// and frees the instances created from it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Exceptions.h"

namespace pl {

// Base of every object created by class name.
class TPersistentObj {
 public:
  TPersistentObj() = default;
  TPersistentObj(const TPersistentObj&) = delete;
  TPersistentObj& operator=(const TPersistentObj&) = delete;
  virtual ~TPersistentObj();
  // Run-time class name without namespaces, e.g. "TnmoxDPCalculo".
  std::string ClassName() const;
};

class TnAction;

// Base of data modules and screens created through CriarDM.
class TnComponent : public TPersistentObj {
 public:
  std::string Name;             // owner name given to CriarDM ("" when none)
  TnAction* Action = nullptr;   // action that started it, when any
  // Called once the registry has created the object and set Name/Action;
  // screens run their DataModuleCreate from here.
  virtual void AfterConstruction() {}
  // Called before the registry frees the object (DataModuleDestroy).
  virtual void BeforeDestruction() {}
  // AtualizarDM: the data shown by this instance changed.
  virtual void Atualizar(std::string_view contexto, int empresa) {}
  // AtualizarDMRecord: the rows `filtro` selects changed (by default, as Atualizar).
  virtual void AtualizarRegistro(std::string_view filtro) { Atualizar({}, 0); }
};

// ---------------------------------------------------------------- actions

class TnActionList;
using TnNotifyEvent = std::function<void(TnAction& sender)>;

// A menu action, as a screen class builds it in GerarPrincAction.
class TnAction {
 public:
  TnActionList* ActionList = nullptr;
  std::string Category;            // "04 Cálculo\\02 Folha": levels split by '\'
  std::string Caption;
  std::string Name;                // "act" + class name
  TnNotifyEvent OnExecute;
  int MenuIndex = 0;
  bool MenuSeparador = false;
  std::uint16_t ShortCut = 0;      // 0x2000 Shift, 0x4000 Ctrl, 0x8000 Alt + key
  int ImageIndex = -1;
  std::string VerificaSelecao;     // "CodigoEmpresa;CodigoPerCalculo"
  bool CriarHTTP = false;
  bool CriarMenu = true;
  bool ControlaDireito = false;
  bool DireitoProprio = true;
  std::uint32_t Hash = 0;          // hash of another action's name (GetHashComp)
  bool IgnorarAbreFecha = false;
  std::string ClassAreaTrabalho;
  std::string ClassWizard;
  std::string NomeClasse;          // registered class the action runs

  void SetCaption(std::string caption) { Caption = std::move(caption); }
  void SetControlaDireito(bool valor) { ControlaDireito = valor; }
  void Execute() {
    if (OnExecute) OnExecute(*this);
  }
};

// The host's action list; owns its actions.
class TnActionList {
 public:
  TnAction& Add();
  TnAction* FindAction(std::string_view nome) const;  // ignores case
  const std::vector<std::unique_ptr<TnAction>>& Actions() const { return actions_; }
  std::size_t Count() const { return actions_.size(); }
  void Clear() { actions_.clear(); }
  // Hash of an action name, case ignored (the list's hash component).
  static std::uint32_t GetHashComp(std::string_view nome);

 private:
  std::vector<std::unique_ptr<TnAction>> actions_;
};

// ---------------------------------------------------------------- classes

// Identity of a loaded module (shared library or the program): its base address.
using TnModulo = const void*;

struct TnClassInfo;
using TnFabricaClasse = TPersistentObj* (*)();
// Builds the class's menu action. `classe` is the class the host asks (a
// subclass registered under its own name gets its own action name).
using TnGerarPrincAction = void (*)(const TnClassInfo& classe, TnActionList& lista,
                                    const TnNotifyEvent& onExecute);
using TnPegarVerificaSelecao = std::string (*)();

struct TnClassInfo {
  std::string Nome;
  TnFabricaClasse Fabrica = nullptr;
  TnGerarPrincAction GerarPrincAction = nullptr;          // null: no menu entry
  TnPegarVerificaSelecao PegarVerificaSelecao = nullptr;  // null: ""
  TnModulo Modulo = nullptr;
  std::uint64_t Id = 0;  // set by nRegisterClass

  std::unique_ptr<TPersistentObj> Criar() const;
  std::string VerificaSelecao() const { return PegarVerificaSelecao ? PegarVerificaSelecao() : std::string(); }
};

// Raised when a class name is not registered.
class EClassNotFound : public Exception {
 public:
  using Exception::Exception;
};

// Registers a class; a later registration of the same name hides the earlier
// one until it is removed. Returns the registration id.
std::uint64_t nRegisterClass(TnClassInfo info);
// Removes a registration and frees the instances CriarDM made from it.
void nUnRegisterClass(std::uint64_t id);
// Removes the registration of that name made by that module (any module when null).
bool nUnRegisterClass(std::string_view nome, TnModulo modulo = nullptr);
// Registration of a class without menu action (calculation procedures).
std::uint64_t RegisterClass(std::string_view nome, TnFabricaClasse fabrica, TnModulo modulo);

std::optional<TnClassInfo> GetClass(std::string_view nome);
TnClassInfo FindClass(std::string_view nome);  // raises EClassNotFound
bool ClasseRegistrada(std::string_view nome);
// Classes in registration order; of one module when given.
std::vector<TnClassInfo> ClassesRegistradas(TnModulo modulo = nullptr);
int QuantidadeClasses(TnModulo modulo = nullptr);
// New object of a registered class; the caller owns it.
std::unique_ptr<TPersistentObj> CriarObjeto(std::string_view nome);

// Creates an instance of a registered component class. With an owner name the
// instance is kept under (class, owner) and a later call returns the same one.
TnComponent* CriarDM(std::string_view classe, TnAction* action = nullptr, std::string_view nomeOwner = {});
// Always a new instance (kept by the registry until destroyed).
TnComponent* CriarDMNovo(std::string_view classe, TnAction* action = nullptr);
// Frees the instance of that class kept under that owner name (without owner
// name: the latest one created without owner name). False when none.
bool DestruirDM(std::string_view classe, std::string_view nomeOwner = {});
// Frees exactly this instance and clears the pointer.
void DestruirDMDefinitivo(TnComponent*& dm);
// Calls Atualizar on the open instances of the class (only those of that
// owner name when `contexto` is not empty).
void AtualizarDM(std::string_view classe, std::string_view contexto = {}, int empresa = 0);
// Calls AtualizarRegistro on every open instance of the class: the rows
// that `filtro` selects ("CodigoEmpresa = 1 and CodigoPerCalculo = 2")
// changed.
void AtualizarDMRecord(std::string_view classe, std::string_view filtro);
int QuantidadeInstancias(std::string_view classe = {});

template <class T>
T* CriarDMTipo(std::string_view classe, TnAction* action = nullptr, std::string_view nomeOwner = {}) {
  TnComponent* dm = CriarDM(classe, action, nomeOwner);
  T* r = dynamic_cast<T*>(dm);
  if (!r) throw Exception("A classe \"" + std::string(classe) + "\" não é do tipo esperado.");
  return r;
}

// Creates an action with the list as owner, Name "act"+class, OnExecute and
// VerificaSelecao filled; the caller sets Category, Caption, MenuIndex...
TnAction& NovaAction(const TnClassInfo& classe, TnActionList& lista, const TnNotifyEvent& onExecute);
// Asks every registered class with a menu entry for its action, in
// registration order. Returns how many actions were built.
int GerarActions(TnActionList& lista, const TnNotifyEvent& onExecute);

// Module that holds an address (the program or a loaded library).
TnModulo ModuloDoEndereco(const void* endereco);

// Used by the plug-in loader: a module that stays mapped after its last
// unload keeps its registrations hidden until it is loaded again.
void OcultarClassesDoModulo(TnModulo modulo);
void ReativarClassesDoModulo(TnModulo modulo);
void DestruirInstanciasDoModulo(TnModulo modulo);

namespace detail {

template <class T>
concept TemGerarPrincAction = requires { &T::GerarPrincAction; };
template <class T>
concept TemPegarVerificaSelecao = requires { &T::PegarVerificaSelecao; };

// One static object per registered class; hidden so each module keeps its own.
template <class T>
class __attribute__((visibility("hidden"))) TnRegistrador {
 public:
  explicit TnRegistrador(const char* nome) {
    TnClassInfo info;
    info.Nome = SemNamespace(nome);
    info.Fabrica = &Criar;
    if constexpr (TemGerarPrincAction<T>) info.GerarPrincAction = &T::GerarPrincAction;
    if constexpr (TemPegarVerificaSelecao<T>) info.PegarVerificaSelecao = &T::PegarVerificaSelecao;
    info.Modulo = ModuloDoEndereco(this);
    id_ = nRegisterClass(std::move(info));
  }
  ~TnRegistrador() { nUnRegisterClass(id_); }
  TnRegistrador(const TnRegistrador&) = delete;
  TnRegistrador& operator=(const TnRegistrador&) = delete;

 private:
  static TPersistentObj* Criar() { return new T(); }
  static std::string SemNamespace(std::string_view n) {
    auto p = n.rfind("::");
    return std::string(p == std::string_view::npos ? n : n.substr(p + 2));
  }
  std::uint64_t id_ = 0;
};

}  // namespace detail
}  // namespace pl

#define PL_REGISTER_CONCAT2(a, b) a##b
#define PL_REGISTER_CONCAT(a, b) PL_REGISTER_CONCAT2(a, b)
// Registers class T under its own name for as long as its module is loaded.
#define PL_REGISTER_CLASS(T) \
  static ::pl::detail::TnRegistrador<T> PL_REGISTER_CONCAT(pl_registrador_, __COUNTER__){#T}
