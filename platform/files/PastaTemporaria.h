#pragma once
// A run's private work folder under the temporary folder: made afresh with
// mkdtemp (owner only, 0700) under a name of its own, so nothing planted at a
// fixed name is followed and two runs never share it.
#include <string>

namespace pl {

class TPastaTemporaria {
 public:
  // <temp>/<prefixo>XXXXXX; raises "Não foi possível criar a pasta de
  // trabalho em <temp>: <cause>".
  explicit TPastaTemporaria(const std::string& prefixo);
  // Removes the folder and what the run left in it, unless Manter was called.
  ~TPastaTemporaria();
  TPastaTemporaria(const TPastaTemporaria&) = delete;
  TPastaTemporaria& operator=(const TPastaTemporaria&) = delete;

  // The folder, ending in "/".
  const std::string& Caminho() const { return caminho_; }
  // The path of a file in the folder.
  std::string Arquivo(const std::string& nome) const { return caminho_ + nome; }
  // The folder stays after the object (its files are for another reader).
  void Manter() { manter_ = true; }

 private:
  std::string caminho_;
  bool manter_ = false;
};

}  // namespace pl
