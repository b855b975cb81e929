/*
 * Declares generators whose lines pair a debit and a credit account. Microsiga has a shared class
 * with the fields and processing, and two final classes that supply the date mask, the entry
 * number and the file name. Totvs and Primus stand alone on the common base.
 */
#pragma once
// Accounting file layouts Microsiga (fixed 51, variable 52), Totvs (54) and
// Primus (55): fixed-width lines.
#include "wagebase/accounting/files/nMoxOGerarArqTxtCtb.h"

class TnMoxArquivoMicrosiga : public TnGeneratorArqBase {
 protected:
  // Protected, because this class does not call Inicializar; a derived class must do so in its own
  // constructor.
  TnMoxArquivoMicrosiga(TContabiliza* ctb, pl::TDateTime dataLcto, std::string path, std::string masckData,
                        int idLcto);
  void CriarFieldsLctoCtb(pl::TRecord* rec) override;
  void CriarFieldsLctoGer(pl::TRecord* rec) override;
  void ProcessaRecordLctoCtb(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) override;
  void ProcessaRecordLctoGer(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) override;

  // Date mask given by the derived class. It must yield 8 characters, the width of the DATA field
  // that uses it.
  std::string FMasckData;
  // The same number goes on every line of a file; it is not a counter.
  int IdLcto = 0;
};

class TnMoxArquivoMicrosigaFixo : public TnMoxArquivoMicrosiga {
 public:
  TnMoxArquivoMicrosigaFixo(TContabiliza* ctb, pl::TDateTime dataLcto, std::string path);

 protected:
  void ConfigurarGerador(std::unique_ptr<pl::TGeneratorFile>& gerador) override;
};

class TnMoxArquivoMicrosigaVariavel : public TnMoxArquivoMicrosiga {
 public:
  TnMoxArquivoMicrosigaVariavel(TContabiliza* ctb, pl::TDateTime dataLcto, std::string path);

 protected:
  void ConfigurarGerador(std::unique_ptr<pl::TGeneratorFile>& gerador) override;
};

class TnMoxArquivoTotvs : public TnGeneratorArqBase {
 public:
  TnMoxArquivoTotvs(TContabiliza* ctb, pl::TDateTime dataLcto, std::string path);

 protected:
  void ConfigurarGerador(std::unique_ptr<pl::TGeneratorFile>& gerador) override;
  void CriarFieldsLctoCtb(pl::TRecord* rec) override;
  void CriarFieldsLctoGer(pl::TRecord* rec) override;
  void ProcessaRecordLctoCtb(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) override;
  void ProcessaRecordLctoGer(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) override;
};

class TnMoxArquivoPrimus : public TnGeneratorArqBase {
 public:
  // Takes the company code, while the Microsiga and Totvs constructors pass 0 to the base.
  TnMoxArquivoPrimus(TContabiliza* ctb, pl::TDateTime dataLcto, int codigoEmpresa, std::string path);

 protected:
  void ConfigurarGerador(std::unique_ptr<pl::TGeneratorFile>& gerador) override;
  void CriarFieldsLctoCtb(pl::TRecord* rec) override;
  // Creates nothing, which matches ProcessaRecordLctoGer skipping every pass. Giving the record
  // fields would have no effect unless that method changed too.
  void CriarFieldsLctoGer(pl::TRecord*) override {}
  void ProcessaRecordLctoCtb(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) override;
  void ProcessaRecordLctoGer(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) override;
};

// Amount as text with the pattern and "." as the decimal separator.
std::string FormatarValorPonto(std::string_view padrao, double valor);
