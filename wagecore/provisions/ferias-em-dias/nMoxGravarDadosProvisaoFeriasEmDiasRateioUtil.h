#pragma once
// Stores one apportioned record as its row of PROVISAOFERIASEMDIASRATEIO:
// the row of the same key and sequence is deleted and the record inserted
// in one transaction. Used through its interface, one writer per row:
//   TnMoxGravarDadosProvisaoFeriasEmDiasRateioUtil::New()
//       ->SetContainer(container).SetDadosProvisao(rateio).GravarDados();
#include <memory>
#include <string>

class TCalculoContainer;
class TnMoxDadosProvisaoFeriasEmDiasRateio;

class IGravarDados {
 public:
  virtual ~IGravarDados() = default;
  virtual IGravarDados& SetContainer(TCalculoContainer& container) = 0;
  virtual IGravarDados& SetDadosProvisao(const TnMoxDadosProvisaoFeriasEmDiasRateio& dadosProvisao) = 0;
  virtual void GravarDados() = 0;
};

class TnMoxGravarDadosProvisaoFeriasEmDiasRateioUtil : public IGravarDados {
 public:
  static std::shared_ptr<IGravarDados> New();

  // The container gives the company, contract, acquisition period and
  // competence of the delete (the record's own when none was set).
  IGravarDados& SetContainer(TCalculoContainer& container) override;
  // Kept, not owned.
  IGravarDados& SetDadosProvisao(const TnMoxDadosProvisaoFeriasEmDiasRateio& dadosProvisao) override;
  // Deletes and inserts; on any failure both are undone and the error goes
  // on to the caller unchanged.
  void GravarDados() override;

  // The statements, with named parameters (values are bound, never written
  // into the text).
  static std::string GetSQLInclusaoProvisaoFeriasEmDiasRateio();
  static std::string GetSQLDeleteProvisaoFeriasEmDiasRateio();

 private:
  TCalculoContainer* FContainer = nullptr;
  const TnMoxDadosProvisaoFeriasEmDiasRateio* FDadosProvisao = nullptr;
};
