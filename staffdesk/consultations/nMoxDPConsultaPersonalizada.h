#pragma once
// Custom consultations of the payroll: the runner of a consultation built
// with the consultation designer, on a base of our own in place of the
// suite's custom-consultation framework.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/brand/MathParser.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/ConstrutorConsulta.h"
#include "platform/screens/DM.h"

class TmoxOMascEvento;

namespace staffdesk {

// The runner of a custom consultation: the definition handed to it or, run
// as the action of a saved consultation (CONSULTAPERSONALIZADA), the saved
// one; the builder's SQL, then the formula columns evaluated row by row with
// the parser, then each result field offered to OnFormatCampoConsulta; a
// field given a display text is written as that text.
class TnDPConsultaPersonalizada : public pl::TnDMDovodOroza {
 public:
  TnDPConsultaPersonalizada();
  ~TnDPConsultaPersonalizada() override;

  // The consultation: its tables and fields, and its formula columns
  // (name, formula over the result's field names).
  pl::TnConsultaPersonalizada FConsulta;
  std::vector<std::pair<std::string, std::string>> FFormulas;

  void Executar() override;
  // The result, under the class's name (and the saved consultation's).
  std::vector<std::string> GravarSaidas() override;
  // Makes the builder and its process parameters on the panel (once; the
  // run does it when not done before).
  void Preparar();
  // The result as shown.
  pl::TnClientDataSet* Resultado() { return FResultado.get(); }
  // Loads the saved consultation of that name and kind into FConsulta and
  // FFormulas; false when none is saved under it. Every table and field must
  // be the schema's (checked against the database) and every name a plain
  // identifier; anything else raises and nothing is loaded.
  bool CarregarConsultaSalva(const std::string& nome, int tipoAcao);

 protected:
  // Makes the query builder of the run (FConstrutor).
  virtual void CreateContructor();
  // The formula catalogue and the parser of the run.
  virtual void OnConfigurarFormulas(pl::TnClientDataSet& cdsFormulas, pl::TnMathParser& parser) {}
  // Each result field, in column order.
  virtual void OnFormatCampoConsulta(pl::TField& campo) {}
  // The display text of a field, read row by row.
  void SetTextoCampo(pl::TField& campo, std::function<std::string()> texto);

  std::unique_ptr<pl::TnConstrutorConsultaPersonalizada> FConstrutor;

 private:
  std::unique_ptr<pl::TnClientDataSet> FResultado;
  pl::TnClientDataSet FCdsFormulas{"Formulas"};
  std::map<const pl::TField*, std::function<std::string()>> FTextos;
};

// The action kind of the saved consultations the payroll's runner runs.
inline constexpr int kTipoAcaoConsultaPersonalizada = 14;

class TnMoxDPConsultaPersonalizada : public TnDPConsultaPersonalizada {
 public:
  TnMoxDPConsultaPersonalizada();
  ~TnMoxDPConsultaPersonalizada() override;
  // The saved consultations' actions are the framework's: none of its own.
  static void GerarPrincAction(const pl::TnClassInfo&, pl::TnActionList&, const pl::TnNotifyEvent&) {}
  void Executar() override;
  void DataModuleDestroy() override;
  // Run as the action of a saved consultation: loads it and makes its panel.
  void DepoisConfigurar(pl::TnFrmVisual& form) override;

 protected:
  void CreateContructor() override;
  void OnFormatCampoConsulta(pl::TField& campo) override;
  void OnConfigurarFormulas(pl::TnClientDataSet& cdsFormulas, pl::TnMathParser& parser) override;

 private:
  std::string ReferEventoGetText(const pl::TField& campo) const;

  std::unique_ptr<TmoxOMascEvento> FMascEvento;
  pl::TField* FCODIGOFUNCCONTR = nullptr;
  pl::TField* FCODIGOEVENTO = nullptr;
};

}  // namespace staffdesk
