#pragma once
// The Klem time-clock product's web API client as the payroll uses it: the
// parameter record of a download, the files it brought into a local folder.
// The host registers the real client (its endpoint a setting); without one
// CriarKlemAPIController refuses.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Variant.h"

namespace pl {

// A downloaded file: its key, its date and the local name.
struct TRecDadosArquivo {
  std::string Chave;
  TDateTime Data = 0;
  std::string NomeLocal;
};

struct TRecordParametrosKlem {
  int Tipo = 0;
  std::string CodigoEmpresa;
  std::string Situacao;
  TDateTime DataInicial = 0;
  TDateTime DataFinal = 0;
  std::vector<std::string> Codigos;
  bool Baixar = false;
  // Filled by BaixarArquivos.
  std::map<std::string, TRecDadosArquivo> Arquivos;
  std::vector<std::string> CodigosExtras;
};

class TnKlemAPIController {
 public:
  virtual ~TnKlemAPIController() = default;
  virtual void SetRecordKlem(const TRecordParametrosKlem& r) = 0;
  virtual const TRecordParametrosKlem& GetRecordKlem() const = 0;
  // Downloads the files of the record's period into a local folder and
  // fills the record's file dictionary.
  virtual void BaixarArquivos() = 0;
};

using TnFabricaKlem = std::function<std::unique_ptr<TnKlemAPIController>()>;
void RegistrarFabricaKlem(TnFabricaKlem fabrica);
std::unique_ptr<TnKlemAPIController> CriarKlemAPIController();

}  // namespace pl
