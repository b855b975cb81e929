#pragma once
// Process-wide run-mode switches. Code that changes one for a while saves
// it, switches it and puts the old value back (TnModoSaver does the three).
namespace pl {

enum class TnModo : int {
  ModoTeste,            // automated test run
  EhCalcAutoFolha,      // the automated payroll calculation drives the run
  EhTesteExecMultCalc,  // multi-calculation test mode
  EhCloud,              // hosted edition, screens in a browser client
  EhHttp,               // HTTP front end, no desktop windows
  EhHttpExe,            // the web-service executable
  EhWeb,                // web edition
  EhExecutorJobs,       // inside the unattended jobs executor
  EhUsoInterno,         // internal-use installation
  EhImplantacao,        // implantation mode
  EhDiretorDividendo,   // directors' dividends switch of the payment exports (no screen sets it)
  PodeOnSQLConverte,    // automatic SQL conversion of the data layer (on by default)
  GerandoContantes,     // the calculation is generating its constants
  Count
};

bool GetModo(TnModo m);
void SetModo(TnModo m, bool value);
// All switches back to their defaults (everything off, PodeOnSQLConverte on).
void RestaurarModosPadrao();

bool ModoTeste();
bool EhCalcAutoFolha();
bool EhTesteExecMultCalc();
bool EhCloud();
bool EhHttp();
bool EhHttpExe();
bool EhWeb();
bool EhExecutorJobs();
bool EhUsoInterno();
bool EhImplantacao();
bool EhDiretorDividendo();
bool PodeOnSQLConverte();
bool GerandoContantes();
bool EhWebOrWebExe();  // EhWeb or EhHttpExe
bool EhWebOrHttp();    // EhWeb or EhHttp

void SetModoTeste(bool v);
void SetEhCalcAutoFolha(bool v);
void SetEhTesteExecMultCalc(bool v);
void SetEhCloud(bool v);
void SetEhHttp(bool v);
void SetEhHttpExe(bool v);
void SetEhWeb(bool v);
void SetEhExecutorJobs(bool v);
void SetEhUsoInterno(bool v);
void SetEhImplantacao(bool v);
void SetEhDiretorDividendo(bool v);
void SetGerandoContantes(bool v);
void SetPodeOnSQLConverte(bool v);

// Saves a switch, sets it to `value`, and restores the saved value when it
// goes out of scope (also on an exception).
class TnModoSaver {
 public:
  TnModoSaver(TnModo m, bool value) : modo_(m), saved_(GetModo(m)) { SetModo(m, value); }
  ~TnModoSaver() { SetModo(modo_, saved_); }
  TnModoSaver(const TnModoSaver&) = delete;
  TnModoSaver& operator=(const TnModoSaver&) = delete;
  bool Saved() const { return saved_; }

 private:
  TnModo modo_;
  bool saved_;
};

}  // namespace pl
