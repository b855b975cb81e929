/*
 * Declares three layouts that reuse the base generator's walk over entries and management lines
 * and supply the file setup, the columns and the filling of lines. SE shares one set of columns
 * between both kinds of record, Sapiens gives each kind its own, and Mega ERP nests a further
 * record below the management record. The constructors do all the initialising and throw when
 * there are no entries, so a constructed object is ready for Executar.
 */
#pragma once
// Accounting file layouts SE (53, fixed width), Mega ERP (56, ";") and
// Sapiens (57, ","): one line per side of an entry.
#include "wagebase/accounting/files/nMoxOGerarArqTxtCtb.h"

class TnMoxArquivoSE : public TnGeneratorArqBase {
 public:
  TnMoxArquivoSE(TContabiliza* ctb, pl::TDateTime dataLcto, std::string path, const std::string& numeroDocto);

 protected:
  void ConfigurarGerador(std::unique_ptr<pl::TGeneratorFile>& gerador) override;
  void CriarFieldsLctoCtb(pl::TRecord* rec) override;
  void CriarFieldsLctoGer(pl::TRecord* rec) override;
  void ProcessaRecordLctoCtb(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) override;
  void ProcessaRecordLctoGer(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) override;
  // The caller must pass the account that matches debito, as it is not checked here. The sign of
  // valor is dropped.
  void PreencherLinha(pl::TRecord* rec, bool debito, double conta, double valor, const std::string& cc);

  // Both are above zero in a constructed object, because the constructor throws on any other pair.
  int FEmpresaOrig = 0;
  int FEmpresaCont = 0;
};

class TnMoxArquivoMegaERP : public TnGeneratorArqBase {
 public:
  TnMoxArquivoMegaERP(TContabiliza* ctb, pl::TDateTime dataLcto, int codigoEmpresa, std::string path);

 protected:
  void ConfigurarGerador(std::unique_ptr<pl::TGeneratorFile>& gerador) override;
  void CriarFieldsLctoCtb(pl::TRecord* rec) override;
  void CriarFieldsLctoGer(pl::TRecord* rec) override;
  void ProcessaRecordLctoCtb(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) override;
  void ProcessaRecordLctoGer(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) override;
  void AntesExecutar() override;
  virtual void ProcessaRecordLctoGer3l(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip);
  void CriarFieldsTerceiraLinha(pl::TRecord* rec);

  // Null until the first AntesExecutar, which creates the record once and keeps this pointer to it
  // for later runs.
  pl::TRecord* FRecord3Linha = nullptr;
};

class TnMoxArquivoSapiens : public TnGeneratorArqBase {
 public:
  TnMoxArquivoSapiens(TContabiliza* ctb, pl::TDateTime dataLcto, int codigoEmpresa, std::string path);

 protected:
  void ConfigurarGerador(std::unique_ptr<pl::TGeneratorFile>& gerador) override;
  void CriarFieldsLctoCtb(pl::TRecord* rec) override;
  void CriarFieldsLctoGer(pl::TRecord* rec) override;
  void ProcessaRecordLctoCtb(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) override;
  void ProcessaRecordLctoGer(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) override;
};

// A text between double quotes, cut first so that both quotes stay within
// `largura` characters.
std::string EntreAspasCortado(const std::string& texto, int largura);
