/*
 * Declares three payroll accounting export generators that share the base TnGeneratorArqBase and
 * differ in the overrides they supply. One override sets up the generator, two create the fields
 * for entries and sub-entries, and two process those records pass by pass. The constructors take
 * the entry date, the company and the path, with no document number.
 */
#pragma once
// Accounting file layouts Lindar (47), Quoral (48) and QXN (49).
#include "wagebase/accounting/files/nMoxOGerarArqTxtCtb.h"

class TnMoxArquivoLindar : public TnGeneratorArqBase {
 public:
  TnMoxArquivoLindar(TContabiliza* ctb, pl::TDateTime dataLcto, int codigoEmpresa, std::string path);

 protected:
  void ConfigurarGerador(std::unique_ptr<pl::TGeneratorFile>& gerador) override;
  void CriarFieldsLctoCtb(pl::TRecord* rec) override;
  void CriarFieldsLctoGer(pl::TRecord* rec) override;
  void ProcessaRecordLctoCtb(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) override;
  void ProcessaRecordLctoGer(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) override;

  // Belongs to the object, so a new generator starts counting again; it begins at 0, while the
  // sub-entry counter begins at 1.
  int FCountCtb = 0;
  int FCountGer = 1;
};

class TnMoxArquivoQuoral : public TnGeneratorArqBase {
 public:
  TnMoxArquivoQuoral(TContabiliza* ctb, pl::TDateTime dataLcto, int codigoEmpresa, std::string path);

 protected:
  void ConfigurarGerador(std::unique_ptr<pl::TGeneratorFile>& gerador) override;
  void CriarFieldsLctoCtb(pl::TRecord* rec) override;
  void CriarFieldsLctoGer(pl::TRecord* rec) override;
  void ProcessaRecordLctoCtb(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) override;
  void ProcessaRecordLctoGer(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) override;

  int FCountCtb = 0;
  int FCountGer = 1;
};

// Unlike the other two layouts, this one declares no counters of its own.
class TnMoxArquivoQXN : public TnGeneratorArqBase {
 public:
  TnMoxArquivoQXN(TContabiliza* ctb, pl::TDateTime dataLcto, int codigoEmpresa, std::string path);

 protected:
  void ConfigurarGerador(std::unique_ptr<pl::TGeneratorFile>& gerador) override;
  void CriarFieldsLctoCtb(pl::TRecord* rec) override;
  void CriarFieldsLctoGer(pl::TRecord* rec) override;
  void ProcessaRecordLctoCtb(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) override;
  void ProcessaRecordLctoGer(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) override;
};
