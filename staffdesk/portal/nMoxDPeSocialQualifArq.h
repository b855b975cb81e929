#pragma once
// "eSocial - Qualificação Cadastral em Lote": writes the persons of the
// selection into the government's qualification batch file and marks them
// pending, or reads the government's return file and stores each person's
// result codes and status.
#include <map>
#include <span>
#include <string>

#include "staffdesk/portal/nMoxDPeSocialQualifBase.h"

namespace pl {
class TRecord;
}

namespace staffdesk {

class TnMoxDPeSocialQualifArq : public TnMoxDPeSocialQualifBase {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override;
  void ValidarDado() override;
  void Executar() override;

  // The batch file's name for a date: "eSocial_Qualificacao" MM "_" YYYY ".txt".
  static std::string NomeArquivoEnvio(pl::TDateTime data);
  // The date held at characters 15 to 22 of a return file's name (YYYYMMDD);
  // 0 when there is none.
  static pl::TDateTime DataDoNomeArquivo(const std::string& nome);

 private:
  void Exportar();
  void ImportarRetorno();
  void ProcessarLinhaRetorno(pl::TRecord& r);
  void AplicarTipoGeracao();

  bool FErro = false;
  // Row of FPessoas by the digits of CPF and NIS.
  std::multimap<std::string, std::size_t> FPorChave;
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
