#pragma once
// What every import record offers the keyed lists: its notice list, the
// file it came from, its event and the text of its last failure, and a
// persisting step that runs in its own database transaction.
#include <functional>
#include <string>

namespace pl {
class TnAviso;
}

namespace staffdesk {

class TnMoxImportacaoESocialRegistro {
 public:
  virtual ~TnMoxImportacaoESocialRegistro() = default;

  pl::TnAviso* Avisos = nullptr;  // not owned
  std::string Diretorio;          // folder of the file
  std::string NomeArquivo;
  std::string Evento;             // event name for messages ("S-2206")
  std::string MensagemErro;
  int SequenciaImportacao = 0;

 protected:
  // Runs `gravar` in transaction 1 and commits; inside an open transaction
  // (a batch of the folder reader) under a save point instead, so that a
  // failure undoes this record only. On failure it rolls back,
  // sets MensagemErro to "Não foi possível importar o XML: <file> Evento:
  // <event> <cause>", adds it as an information notice and answers false;
  // it never raises.
  bool GravarEmTransacao(const std::function<void()>& gravar);
};

}  // namespace staffdesk
