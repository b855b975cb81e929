#pragma once
// The file part of the provider-file screen base: destination folder, file
// name, delimiter and the run's generator. The screen class joins it with the
// parameter data module.
#include <memory>
#include <string>

#include "platform/files/GeneratorFile.h"

namespace pl {

// The overwrite question of a provider file and the text its "Não" raises,
// each with the file name.
inline std::string infoMSubistituirArquivoDestino(const std::string& nome) {
  return "O arquivo " + nome + " já existe. Deseja substituí-lo?";
}
inline std::string erroMGravarcaoArquivoDestinoCancelada(const std::string& nome) {
  return "Gravação do arquivo " + nome + " cancelada.";
}

class TnDPGerarArquivoGeneratorBase {
 public:
  virtual ~TnDPGerarArquivoGeneratorBase() = default;

  // Destination folder, read back as set.
  const std::string& GetPastaDestino() const { return pastaDestino_; }
  const std::string& PastaDestino() const { return pastaDestino_; }
  void SetPastaDestino(std::string pasta) { pastaDestino_ = std::move(pasta); }

  // Field delimiter of a delimited layout; none unless set.
  const std::string& GetDelimitador() const { return delimitador_; }
  void SetDelimitador(std::string d) { delimitador_ = std::move(d); }

  // The run's generator (null before CriarGeradorArquivo).
  TGeneratorFile* GeneratorFile() const { return generator_.get(); }
  TGeneratorFile* GetGeneratorFile() const { return generator_.get(); }
  void SetGeneratorFile(std::unique_ptr<TGeneratorFile> g) { generator_ = std::move(g); }

  // A new text generator for every run.
  virtual void CriarGeradorArquivo() { generator_ = std::make_unique<TGeneratorFile>(); }
  // The file name; screens override it.
  virtual std::string GetFileNameArquivo() { return {}; }
  // Folder, name and delimiter into the generator (created when missing).
  void ConfigurarGeradorArquivo() {
    if (!generator_) CriarGeradorArquivo();
    generator_->SetPath(pastaDestino_);
    generator_->SetFileName(GetFileNameArquivo());
    generator_->SetSeparator(delimitador_);
  }
  // Writes the file in one step.
  void ExecutarArquivo() {
    ConfigurarGeradorArquivo();
    generator_->Execute();
  }

 private:
  std::string pastaDestino_;
  std::string delimitador_;
  std::unique_ptr<TGeneratorFile> generator_;
};

}  // namespace pl
