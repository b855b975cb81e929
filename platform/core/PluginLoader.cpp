/*
 * Loads shared libraries through the dynamic loader and keeps a table with one entry, one loader
 * handle and a count of loads for each module. Loading reactivates the module's classes; the last
 * unload destroys its instances before closing the handle, and hides the classes if the library
 * stays mapped. TnBibliotecasProcedimentos builds on this, checking the access rules of each file
 * before loading it and recording failures.
 */
#include "platform/core/PluginLoader.h"

#include "platform/core/CaminhoSeguro.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <filesystem>
#include <mutex>

namespace pl {

namespace {

struct Carregado {
  std::string caminho;
  // The entry owns exactly one loader reference, however high refs goes.
  void* handle = nullptr;
  TnModulo modulo = nullptr;
  int refs = 0;
};

// Recursive, because dlopen runs the library's initializers on this thread with the lock held, and
// they may call back here. Never deleted, so it still works while static objects are destroyed at
// exit.
std::recursive_mutex& Mu() {
  static auto* m = new std::recursive_mutex();
  return *m;
}

std::vector<Carregado>& Tabela() {
  // Left allocated like the mutex, for unloads made during exit.
  static auto* t = new std::vector<Carregado>();
  return *t;
}

std::string MotivoDl() {
  // dlerror returns its message once and then null, so it is read a single time.
  const char* e = dlerror();
  return e ? std::string(e) : std::string("motivo desconhecido");
}

TnModulo ModuloDoHandle(void* handle) {
  link_map* lm = nullptr;
  if (dlinfo(handle, RTLD_DI_LINKMAP, &lm) != 0 || !lm) return nullptr;
  // Any address inside the library names its module; its dynamic section is one.
  return ModuloDoEndereco(lm->l_ld);
}

std::string Minusculas(std::string s) {
  for (char& c : s) {
    // Only ASCII letters change, whatever the locale.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

}  // namespace

TnModulo CarregarPlugin(const std::string& caminho) {
  if (caminho.empty()) throw Exception("Nome do plug-in não informado.");
  std::lock_guard lock(Mu());
  // Discards an older error, so that the reason reported belongs to this dlopen.
  dlerror();
  // RTLD_NOW makes an unresolved symbol fail here and not in the middle of a later call;
  // RTLD_LOCAL keeps the library's symbols from resolving those of libraries loaded afterwards.
  void* h = dlopen(caminho.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!h) throw Exception("Não foi possível carregar o plug-in \"" + caminho + "\": " + MotivoDl());
  TnModulo modulo = ModuloDoHandle(h);
  if (!modulo) {
    dlclose(h);
    throw Exception("Não foi possível identificar o plug-in \"" + caminho + "\".");
  }
  // A library that stayed mapped after its last unload did not register again.
  ReativarClassesDoModulo(modulo);
  auto& t = Tabela();
  // Matched by module and not by path, so two paths to the same library share an entry, which
  // keeps the first path.
  auto it = std::find_if(t.begin(), t.end(), [&](const Carregado& c) { return c.modulo == modulo; });
  if (it == t.end()) {
    t.push_back(Carregado{caminho, h, modulo, 1});
  } else {
    ++it->refs;
    dlclose(h);  // keep one loader reference per entry
  }
  return modulo;
}

bool DescarregarPlugin(TnModulo modulo) {
  if (!modulo) return false;
  std::unique_lock lock(Mu());
  auto& t = Tabela();
  auto it = std::find_if(t.begin(), t.end(), [&](const Carregado& c) { return c.modulo == modulo; });
  if (it == t.end()) return false;
  if (--it->refs > 0) return true;
  // Copied because erase destroys the entry, and the handle and path are still needed.
  Carregado c = *it;
  t.erase(it);
  // The lock is released before the instances are destroyed and the library closed, so their
  // destructors do not run under it.
  lock.unlock();

  // No object of the library may outlive its code.
  DestruirInstanciasDoModulo(modulo);
  dlclose(c.handle);
  // The loader may keep the library mapped (another reference, or unique
  // symbols): its registrars did not run, so hide its classes.
  if (void* ainda = dlopen(c.caminho.c_str(), RTLD_NOW | RTLD_NOLOAD)) {
    // RTLD_NOLOAD succeeds only if the library is still resident. The module is compared because
    // the path may now lead to another one.
    if (ModuloDoHandle(ainda) == modulo) OcultarClassesDoModulo(modulo);
    // The probe added a loader reference of its own.
    dlclose(ainda);
  }
  return true;
}

std::vector<TnPluginCarregado> PluginsCarregados() {
  std::lock_guard lock(Mu());
  std::vector<TnPluginCarregado> r;
  for (auto& c : Tabela()) r.push_back(TnPluginCarregado{c.caminho, c.modulo, c.refs});
  return r;
}

std::vector<std::string> ArquivosComExtensao(const std::string& pasta, const std::string& extensao) {
  namespace fs = std::filesystem;
  std::vector<std::string> r;
  std::error_code ec;
  if (pasta.empty() || !fs::is_directory(pasta, ec)) return r;
  auto ext = Minusculas(extensao);
  // An error while advancing ends the loop, and the files found so far are returned.
  for (fs::directory_iterator it(pasta, ec), fim; !ec && it != fim; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    // The extension is compared with its dot, so `extensao` must be given as ".npd".
    if (Minusculas(it->path().extension().string()) == ext) r.push_back(it->path().string());
  }
  // Directory order is unspecified; sorting makes the load order repeatable.
  std::sort(r.begin(), r.end());
  return r;
}

namespace {

// Why a custom procedure library must not be loaded, naming the file; "" when
// it may.
std::string ProblemaBibliotecaProcedimentos(const std::string& arquivo) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // Normalizes "." and ".." as text only, without resolving symbolic links, so links remain for
  // the checks below to find.
  const fs::path arq = fs::absolute(arquivo, ec).lexically_normal();
  if (ec) return "Biblioteca de procedimentos " + arquivo + " recusada: caminho inválido";
  const fs::path pasta = arq.parent_path();
  const std::string inicio = "Biblioteca de procedimentos " + arq.string() + " recusada: ";
  const std::string fim = " (a pasta e o arquivo devem ser do usuário ou de root, sem links simbólicos e fechados à "
                          "gravação por outros usuários)";
  // Goes from the folders above to the folder and then the file, and reports the first problem
  // found.
  std::string problema = ProblemaAcima(pasta.string(), "pasta " + pasta.string());
  if (!problema.empty()) return inicio + problema + fim;
  problema = ProblemaDeAcesso(pasta.string(), TRegraAcesso{});
  if (!problema.empty()) return inicio + "a pasta " + pasta.string() + " " + problema + fim;
  TRegraAcesso regraArquivo;
  regraArquivo.Pasta = false;
  problema = ProblemaDeAcesso(arq.string(), regraArquivo);
  if (!problema.empty()) return inicio + "o arquivo " + problema + fim;
  return {};
}

}  // namespace

TnBibliotecasProcedimentos::~TnBibliotecasProcedimentos() { Limpar(); }

void TnBibliotecasProcedimentos::Abrir(const std::string& pasta, const std::string& extensao) {
  // Adds to what is already held; call Limpar first to start over.
  for (const auto& arq : ArquivosComExtensao(pasta, extensao)) {
    try {
      // Code that runs inside the calculation, with the user's rights.
      if (const std::string problema = ProblemaBibliotecaProcedimentos(arq); !problema.empty())
        throw Exception(problema);
      modulos_.push_back(CarregarPlugin(arq));
    } catch (const Exception& e) {
      // Keeps one entry per file, in name order. Falhas has entries for failures only, so its
      // indexes do not match those of Modulos.
      modulos_.push_back(nullptr);
      falhas_.push_back(e.Message());
    }
  }
}

void TnBibliotecasProcedimentos::Limpar() {
  for (TnModulo m : modulos_) {
    // Gives back one reference per entry, so a library also loaded elsewhere stays. With the lists
    // emptied, a second call does nothing.
    if (m) DescarregarPlugin(m);
  }
  modulos_.clear();
  falhas_.clear();
}

}  // namespace pl
