#pragma once
// The registration checks of many history rows stored in one run.
namespace staffdesk {

// While a scope is open (a run that stores many leaves or job rows and
// creates or removes no contract and no referenced registration), the
// history modules' import checks (the contract and the referenced row
// exist) read each table's keys once, the company's contracts and the
// referenced table whole, and answer from them; the keys are forgotten when
// the outermost scope closes. One thread.
class TnConferenciaCadastroEmLote {
 public:
  TnConferenciaCadastroEmLote();
  ~TnConferenciaCadastroEmLote();
  TnConferenciaCadastroEmLote(const TnConferenciaCadastroEmLote&) = delete;
  TnConferenciaCadastroEmLote& operator=(const TnConferenciaCadastroEmLote&) = delete;
};

}  // namespace staffdesk
