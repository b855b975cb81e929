#pragma once
// The records of the unemployment-insurance request file declared on a
// fixed-width generator: per company-establishment a header 00, one 01 per
// dismissed employee whose mother is registered and a trailer 99, every
// line 300 characters.
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/core/Variant.h"

namespace pl {
class TGeneratorFile;
class TRecord;
class TFilerFile;
class TnClientDataSet;
}  // namespace pl

namespace staffdesk {

class TDadosSeguro {
 public:
  // Reads the dismissals of the range and declares the records on the
  // generator, which must outlive nothing of this object: keep it alive
  // until the generator has run.
  TDadosSeguro(pl::TGeneratorFile* AGeneratorFile, std::string AEmpresas, std::string AEstabs, std::string AFuncs,
               int ACodigoBanco, int ACodigoAgencia, std::string ADigitoAgencia, pl::TDateTime ADataInicial,
               pl::TDateTime ADataFinal);
  ~TDadosSeguro();
  TDadosSeguro(const TDadosSeguro&) = delete;
  TDadosSeguro& operator=(const TDadosSeguro&) = delete;

  // The company, establishment and contract conditions ("and ...").
  std::string Filtro() const;
  std::string GetSqlReg00() const;
  std::string GetSqlReg01() const;
  // The dismissed employees left out for want of the mother's name.
  std::string GetSqlSemMae() const;

  // No group at all: the file would request nothing.
  bool SemGrupos() const;

 private:
  void PrepararDados();
  void CriarRecord00();
  void CriarRecord01(pl::TRecord* ARecordPai);
  void CriarRecord99(pl::TRecord* ARecordPai);
  void ProcessarRecord00(pl::TFilerFile* Sender, pl::TRecord* ATheRecord, bool& Skip);
  void ProcessarRecord01(pl::TFilerFile* Sender, pl::TRecord* ATheRecord, bool& Skip);
  void ProcessarRecord99(pl::TFilerFile* Sender, pl::TRecord* ATheRecord, bool& Skip);
  void MoreDataRegRecord00(pl::TFilerFile* Sender, pl::TRecord* ATheRecord, bool& MoreData);
  void MoreDataRegRecord01(pl::TFilerFile* Sender, pl::TRecord* ATheRecord, bool& MoreData);
  void MoreDataRegRecord99(pl::TFilerFile* Sender, pl::TRecord* ATheRecord, bool& MoreData);
  // Puts the detail list on the first row of the current group.
  void RestringirDetalhe();

  pl::TGeneratorFile* FGeneratorFile;
  pl::TDateTime FDataInicial;
  pl::TDateTime FDataFinal;
  std::string FDigito;
  std::string FEmpresas;
  std::string FEstabs;
  std::string FFuncs;
  int FCodigoBanco;
  int FCodigoAgencia;
  std::unique_ptr<pl::TnClientDataSet> cdsDadosReg00;
  std::unique_ptr<pl::TnClientDataSet> cdsDadosReg01;
  std::unique_ptr<pl::TnClientDataSet> cdsDadosReg99;
  // Detail rows of each group: first row (1-based) and count.
  std::map<std::pair<int, int>, std::pair<int, int>> FFaixas;
  int FPrimeiro = 0, FQuantidade = 0, FAtual = 0;
};

}  // namespace staffdesk
