#pragma once
// Loading and unloading of plug-ins and of the custom procedure libraries
// (".npd" shared libraries). A library registers its classes while it loads
// (PL_REGISTER_CLASS); unloading it frees the instances made from its classes
// and removes the classes from the registry.
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"

namespace pl {

struct TnPluginCarregado {
  std::string Caminho;
  TnModulo Modulo = nullptr;
  int Referencias = 0;  // loads not yet matched by an unload
};

// Loads a library; raises with the loader's reason when it cannot be loaded.
// Loading a library already loaded counts one more reference.
TnModulo CarregarPlugin(const std::string& caminho);
// Drops one reference; the last one frees the module's instances, unloads the
// library and removes its classes. False when the module is not loaded here.
bool DescarregarPlugin(TnModulo modulo);
std::vector<TnPluginCarregado> PluginsCarregados();

// Files of a folder whose extension is `extensao` (case ignored), sorted by
// name, not searching subfolders. Empty when the folder does not exist.
std::vector<std::string> ArquivosComExtensao(const std::string& pasta, const std::string& extensao);

// The custom procedure libraries of one calculation: every ".npd" file of a
// folder, loaded in name order; a file that cannot be loaded leaves a null
// entry (and its reason in Falhas), and so does one another user could have
// placed or changed: a symbolic link, a file or folder (or a folder above) of
// a user other than root or this one, or one others may write to. Unloaded
// by Limpar or the destructor.
class TnBibliotecasProcedimentos {
 public:
  TnBibliotecasProcedimentos() = default;
  TnBibliotecasProcedimentos(const TnBibliotecasProcedimentos&) = delete;
  TnBibliotecasProcedimentos& operator=(const TnBibliotecasProcedimentos&) = delete;
  ~TnBibliotecasProcedimentos();

  void Abrir(const std::string& pasta, const std::string& extensao = ".npd");
  void Limpar();
  const std::vector<TnModulo>& Modulos() const { return modulos_; }
  const std::vector<std::string>& Falhas() const { return falhas_; }

 private:
  std::vector<TnModulo> modulos_;
  std::vector<std::string> falhas_;
};

}  // namespace pl
