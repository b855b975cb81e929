/*
 * Declares three generators that plug into the same hooks of TnGeneratorArqBase. In each class the
 * methods for entries and sub-entries decide whether and for which side a line is due, then hand
 * over to a PreencherLinha that fills the columns. That method is not virtual and its parameters
 * differ by layout.
 */
#pragma once
// Accounting file layouts Hoskel (58), Kugel by branch (59) and T-Systems
// (60): fixed width, one line per side of an entry or per sub-entry of it.
#include "wagebase/accounting/files/nMoxOGerarArqTxtCtb.h"

class TnMoxArquivoHoskel : public TnGeneratorArqBase {
 public:
  TnMoxArquivoHoskel(TContabiliza* ctb, pl::TDateTime dataLcto, int codigoEmpresa, std::string path);

 protected:
  void ConfigurarGerador(std::unique_ptr<pl::TGeneratorFile>& gerador) override;
  void CriarFieldsLctoCtb(pl::TRecord* rec) override;
  void CriarFieldsLctoGer(pl::TRecord* rec) override;
  void ProcessaRecordLctoCtb(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) override;
  void ProcessaRecordLctoGer(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) override;
  // The cost centre is text here, with "" for none; the other two classes take a number, with 0
  // for none.
  void PreencherLinha(pl::TRecord* rec, double valor, const std::string& cc);
};

class TnMoxArquivoKugelFilial : public TnGeneratorArqBase {
 public:
  TnMoxArquivoKugelFilial(TContabiliza* ctb, pl::TDateTime dataLcto, int codigoEmpresa, std::string path,
                          const std::string& numeroDocto);

 protected:
  void ConfigurarGerador(std::unique_ptr<pl::TGeneratorFile>& gerador) override;
  void CriarFieldsLctoCtb(pl::TRecord* rec) override;
  void CriarFieldsLctoGer(pl::TRecord* rec) override;
  void ProcessaRecordLctoCtb(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) override;
  void ProcessaRecordLctoGer(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) override;
  // The side selects both the account and the letter written.
  void PreencherLinha(pl::TRecord* rec, bool debito, double valor, double cc);

  // Set while an entry is processed and read again by its sub-entry lines.
  std::string FCompl;
  // Must stay declared before FGeraCompHist, which is initialised from it; members are initialised
  // in declaration order.
  std::string FNumeroDocto;
  bool FGeraCompHist = false;
};

class TnMoxArquivoTSystems : public TnGeneratorArqBase {
 public:
  TnMoxArquivoTSystems(TContabiliza* ctb, pl::TDateTime dataLcto, std::string path);

 protected:
  void ConfigurarGerador(std::unique_ptr<pl::TGeneratorFile>& gerador) override;
  void CriarFieldsLctoCtb(pl::TRecord* rec) override;
  void CriarFieldsLctoGer(pl::TRecord* rec) override;
  void ProcessaRecordLctoCtb(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) override;
  void ProcessaRecordLctoGer(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) override;
  void PreencherLinha(pl::TRecord* rec, bool debito, double conta, double valor, double cc);

  int FSeq = 0;
};
